# Reads Doxygen's XML output (the compound files) and prints each public class, struct or
# union whose own description is empty, as "file:line: name"; nested classes that are private
# or protected are not part of the interface. Descriptions of members are not the
# class's, so everything between <memberdef> and </memberdef> is passed over.

FNR == 1 { reset() }

function reset() {
    kind = ""; protection = ""; name = ""; place = ""; in_member = 0; in_description = 0; documented = 0
}

/<memberdef[ >]/ { in_member = 1 }
/<\/memberdef>/ { in_member = 0; next }
in_member { next }

/<compounddef / {
    kind = $0
    sub(/.* kind="/, "", kind)
    sub(/".*/, "", kind)
    protection = $0
    sub(/.* prot="/, "", protection)
    sub(/".*/, "", protection)
}
/<compoundname>/ {
    name = $0
    sub(/.*<compoundname>/, "", name)
    sub(/<\/compoundname>.*/, "", name)
}
/<(brief|detailed)description>/ { in_description = 1 }
in_description && /<para>/ { documented = 1 }
/<\/(brief|detailed)description>/ { in_description = 0 }
/<location / && place == "" {
    file = $0; line = $0
    sub(/.* file="/, "", file); sub(/".*/, "", file)
    if (line ~ / line="/) { sub(/.* line="/, "", line); sub(/".*/, "", line) } else line = "1"
    place = file ":" line
}
/<\/compounddef>/ {
    if (kind ~ /^(class|struct|union)$/ && protection == "public" && !documented)
        print place ": " name
    reset()
}
