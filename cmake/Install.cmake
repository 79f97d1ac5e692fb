# The programs look for their assets in ../share/quillspar, so these folders are fixed within the prefix.
install(TARGETS quillspar DESTINATION bin)
# The game does not need it, so ./run does not build it.
install(TARGETS quillspar-server DESTINATION bin OPTIONAL)
install(DIRECTORY ${QUILLSPAR_ASSET_DIR} DESTINATION share)
install(FILES packaging/quillspar.desktop DESTINATION share/applications)
install(FILES ${QUILLSPAR_ASSET_DIR}/sprites/app-icon.png DESTINATION share/pixmaps RENAME quillspar.png)
