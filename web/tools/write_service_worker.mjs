// Writes the site's service worker from its template: the list of the
// site's files and a version made of their contents.
// Usage: node write_service_worker.mjs service_worker.js SITE_DIR
import { createHash } from "node:crypto";
import { readFileSync, readdirSync, writeFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";

const [template, site] = process.argv.slice(2);
const files = [];
const walk = (dir) => {
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) walk(path);
    else if (name !== "service_worker.js") files.push(relative(site, path));
  }
};
walk(site);
const hash = createHash("sha256");
for (const file of files) hash.update(file).update(readFileSync(join(site, file)));
const text = readFileSync(template, "utf8")
  .replace("__VERSION__", hash.digest("hex").slice(0, 16))
  .replace('"__FILES__"', JSON.stringify(["./", ...files]));
writeFileSync(join(site, "service_worker.js"), text);
