# Writes the C++ header that names every sprite. Its arguments are the sprites' SVG files, whose root element gives the
# size and the nine-slice border on its first line. `rackets` and `flags` list the image names of the two arrays.

function attribute(name, fallback) {
    if (!match($0, " " name "=\"[^\"]*\"")) return fallback
    return substr($0, RSTART + length(name) + 3, RLENGTH - length(name) - 4)
}

function pascal_case(name,    words, count, i, result) {
    count = split(name, words, "-")
    for (i = 1; i <= count; i++) result = result toupper(substr(words[i], 1, 1)) substr(words[i], 2)
    return result
}

function sprite(name, width, height, border) {
    gsub(/ +/, ", ", border)
    return sprintf("{\"sprites/%s.png\", %s, %s, {%s}}", name, width, height, border)
}

function print_array(identifier, folder, list, width, height,    names, count, i) {
    count = split(list, names, ",")
    printf "\ninline constexpr std::array<engine::Sprite, %d> %s{{\n", count, identifier
    for (i = 1; i <= count; i++) printf "    %s,\n", sprite(folder "/" names[i], width, height, NO_BORDER)
    print "}};"
}

BEGIN {
    NO_BORDER = "0 0 0 0"
    print "// Generated from assets/art by tools/sprite-header.awk.\n#pragma once\n"
    print "#include \"engine/render/Sprite.h\"\n\n#include <array>\n\nnamespace sprite {\n"
}

FNR == 1 {
    name = FILENAME
    gsub(/^.*\/|\.svg$/, "", name)
    width = attribute("width")
    height = attribute("height")
    if (width == "" || height == "") {
        print FILENAME ": the first line must give the root's width and height" > "/dev/stderr"
        exit 1
    }
    border = attribute("data-border", NO_BORDER)
    printf "inline constexpr engine::Sprite %s%s;\n", pascal_case(name), sprite(name, width, height, border)
}

END {
    print_array("Rackets", "rackets", rackets, 160, 160)
    print_array("Flags", "flags", flags, 96, 64)
    print "\n} // namespace sprite"
}
