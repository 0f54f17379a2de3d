// Loads one MIB file into the module store of the net-snmp package and prints
// each object the file's modules define, one a line: its descriptor, a blank
// and the OID the store gave it ("-" for none; one not under the root of the
// tree begins with '.'). Exits 2
// with the parser's message when the file does not load.
const snmp = require("net-snmp");

const file = process.argv[2];
const store = snmp.createModuleStore();
const before = new Set(store.getModuleNames(true));
try {
    store.loadFromFile(file);
} catch (e) {
    process.stderr.write(String(e && e.message ? e.message : e) + "\n");
    process.exit(2);
}
const loaded = store.getModuleNames(true).filter((name) => !before.has(name));
if (loaded.length === 0) {
    process.stderr.write("no module was loaded from " + file + "\n");
    process.exit(2);
}
const lines = [];
for (const name of loaded) {
    for (const entry of Object.values(store.getModule(name))) {
        if (!entry || typeof entry !== "object" || !entry.ObjectName)
            continue;
        if (entry.MACRO === "TEXTUAL-CONVENTION")
            continue;
        lines.push(entry.ObjectName + " " + (entry.OID ? entry.OID : "-"));
    }
}
process.stdout.write(lines.join("\n") + "\n");
