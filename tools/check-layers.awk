# usage: awk -f check-layers.awk docs/architecture.md SOURCE...
# Holds the includes under src/ to the document: to its order of the layers and to its table of upward includes.

BEGIN {
    platform_header = "^(SDL|GL|EGL|curl/|SQLiteCpp/|sqlite3)"
    may_use_platform["app"] = may_use_platform["services"] = 1
    may_use_platform["engine"] = may_use_platform["localserver"] = 1
}

function complain(where, problem) {
    print where ": " problem > "/dev/stderr"
    failed = 1
}

function layer_of(path) {
    return substr(path, 1, index(path, "/") - 1)
}

function is_allowed(file, header) {
    if (layer_of(file) == "localserver") {
        return header ~ /^(localserver|server\/wire|engine)\//
    }
    if (layer_of(header) == "localserver") {
        return layer_of(file) == "app"
    }
    if (depth[layer_of(header)] >= depth[layer_of(file)]) {
        return 1
    }
    used[file, header] = 1
    return file ~ /\.cpp$/ && (file, header) in listed
}

# The document. Between its backticks, a layer's row has the folder, and an upward row the file and then its headers.
FILENAME == ARGV[1] {
    if (/^#/) {
        heading = $0
    } else if (/^\| `/) {
        count = split($0, cells, "`")
        if (heading == "## Layers") {
            depth[cells[2]] = ++layers
        } else if (heading == "### Upward includes") {
            for (i = 4; i <= count; i += 2) {
                listed[cells[2], cells[i]] = 1
            }
        }
    }
    next
}

FNR == 1 {
    file = substr(FILENAME, length("src/") + 1)
    if (!(layer_of(file) in depth) && layer_of(file) != "localserver") {
        complain(FILENAME, "belongs to no layer")
    }
}

$1 == "#include" {
    header = substr($2, 2, length($2) - 2)
    if ($2 ~ /^"/) {
        includes[file, header] = 1
        if (!is_allowed(file, header)) {
            complain(FILENAME ":" FNR, header " is not of a layer that this file may include")
        }
    } else if (header ~ platform_header) {
        reaches[file] = header
    }
}

END {
    for (pair in listed) {
        if (!(pair in used)) {
            split(pair, names, SUBSEP)
            complain(ARGV[1], "lists " names[2] " for " names[1] ", which has no such upward include")
        }
    }

    # A platform header also counts when it comes by way of our own.
    do {
        spread = 0
        for (pair in includes) {
            split(pair, names, SUBSEP)
            if (names[2] in reaches && !(names[1] in reaches)) {
                reaches[names[1]] = reaches[names[2]]
                spread = 1
            }
        }
    } while (spread)
    for (file in reaches) {
        if (!(layer_of(file) in may_use_platform)) {
            complain("src/" file, "is game code, and includes the platform's " reaches[file])
        }
    }
    exit failed
}
