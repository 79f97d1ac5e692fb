# Turns the localisation table into a header of named keys, and fails on a row that the game could not show.

function fail(problem) {
    printf "%s:%d: %s\n", FILENAME, FNR, problem > "/dev/stderr"
    failed = 1
}

# The numbers of the placeholders that a text uses, in rising order.
function placeholders(text,    number, found) {
    for (number = 0; number < 10; number++) {
        if (index(text, "{" number "}") || index(text, "{" number ":")) {
            found = found number
        }
    }
    return found
}

BEGIN {
    FS = "\t"
    print "// Generated from assets/text/localization.tsv by tools/text-header.awk.\n#pragma once\n"
    print "#include \"scenes/kit/TextKey.h\"\n\nnamespace text {\n"
}

/^(#|$)/ { next }

{
    if (NF != 4 || $1 !~ /^[0-9]+$/ || $2 !~ /^[A-Z][A-Za-z0-9]*$/ || $3 == "" || $4 == "") {
        fail("a row is a key, a name, the Japanese text and the English text, separated by tabs")
    } else if (placeholders($3) != placeholders($4)) {
        fail("the two texts of key " $1 " have different placeholders")
    } else if (seen[$1]++ || seen[$2]++) {
        fail("the key " $1 " or the name " $2 " is taken")
    }
    printf "inline constexpr scenes::TextKey %s{\"%s\", \"%s\"};\n", $2, $1, $2
}

END {
    print "\n} // namespace text"
    exit failed
}
