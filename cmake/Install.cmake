# The programs look for their assets in ../share/quillspar, so these folders are fixed within the prefix.
install(TARGETS quillspar quillspar-server DESTINATION bin)
install(DIRECTORY ${QUILLSPAR_ASSET_DIR} DESTINATION share)
install(FILES packaging/quillspar.desktop DESTINATION share/applications)
install(FILES ${QUILLSPAR_ASSET_DIR}/sprites/app-icon.png DESTINATION share/pixmaps RENAME quillspar.png)
