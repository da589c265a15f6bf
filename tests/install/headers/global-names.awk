# Reads GCC's raw dump of a translation unit's declarations
# (-fdump-lang-raw) and prints, one a line with its file and line, each name
# declared at global scope in the files named in OURS (space-separated file
# names, as the dump gives them: without folders). A name that another file
# also declares there (a Qt template specialised, say) and the names in
# ALLOWED are not printed.
function field(text, key,    at, rest) {
    at = index(text, key ": ")
    if (!at)
        return ""
    rest = substr(text, at + length(key) + 2)
    sub(/^ +/, "", rest)
    sub(/ .*/, "", rest)
    return rest
}
function flush(    name, scope, place) {
    if (id == "")
        return
    if (kind == "identifier_node") {
        name = substr(text, index(text, "strg: ") + 6)
        sub(/ +lngt:.*/, "", name)
        strg[id] = name
    } else if (kind == "translation_unit_decl") {
        unit = id
    } else if (kind ~ /_decl$/ && text !~ /note: artificial/ || kind == "type_decl") {
        scope = field(text, "scpe")
        place = field(text, "srcp")
        if (scope != "" && place != "") {
            declName[id] = field(text, "name")
            declScope[id] = scope
            declPlace[id] = place
        }
    }
    id = ""
}
BEGIN {
    n = split(OURS, files, " ")
    for (i = 1; i <= n; ++i)
        ours[files[i]] = 1
    n = split(ALLOWED, names, " ")
    for (i = 1; i <= n; ++i)
        allowed[names[i]] = 1
}
/^@/ { flush(); id = $1; kind = $2; text = $0; next }
{ text = text " " $0 }
END {
    flush()
    for (d in declScope) {
        if (declScope[d] != unit)
            continue
        name = strg[declName[d]]
        file = declPlace[d]
        sub(/:[0-9]+$/, "", file)
        if (file in ours)
            found[name] = declPlace[d]
        else
            elsewhere[name] = 1
    }
    for (name in found)
        if (!(name in elsewhere) && !(name in allowed))
            print name " (" found[name] ")"
}
