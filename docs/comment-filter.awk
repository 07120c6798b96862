# Doxygen input filter: a block of plain // comment lines directly above a declaration becomes
# a /// block, so the comments the headers already carry are the documentation. A block that
# stands alone (a blank line follows) or that precedes a preprocessor line, an access
# specifier, a namespace or a closing brace stays a plain comment, with one exception: a
# header named after its class (TLxAxisGrid.h) may describe the class in a block above its
# namespace, and that block documents the class. Lines are prefixed, never moved, so line
# numbers stay true.

function is_plain_comment(line) {
    return line ~ /^[ \t]*\/\// && line !~ /^[ \t]*\/\/[\/!]/
}

function documents(line) {
    if (line ~ /^[ \t]*$/) return 0
    if (line ~ /^[ \t]*#/ && line !~ /^[ \t]*#[ \t]*define/) return 0
    if (line ~ /^[ \t]*(public|protected|private|signals|Q_SIGNALS)[ \t]*(slots|Q_SLOTS)?[ \t]*:/) return 0
    if (line ~ /^[ \t]*}/) return 0
    if (line ~ /^[ \t]*namespace[ \t]/) return 0
    return 1
}

function file_class(    name) {
    name = FILENAME
    sub(/^.*\//, "", name)
    if (name !~ /^[TI][A-Za-z0-9_]*\.h$/) return ""
    sub(/\.h$/, "", name)
    return name
}

function describes_file_class(line) {
    return line ~ /^[ \t]*$/ && !in_namespace && !described && file_class() != ""
}

function flush(as_doc,    i, line) {
    for (i = 1; i <= count; i++) {
        line = held[i]
        if (as_doc) sub(/\/\//, "///", line)
        print line
    }
    count = 0
}

{
    if (is_plain_comment($0)) {
        held[++count] = $0
        next
    }
    if (count > 0 && describes_file_class($0)) {
        # The blank line below the block carries the command, so no line moves.
        flush(1)
        print "/// \\class lx::" file_class()
        described = 1
        next
    }
    if (count > 0) flush(documents($0))
    if ($0 ~ /^[ \t]*namespace[ \t]/) in_namespace = 1
    print
}

END { flush(0) }
