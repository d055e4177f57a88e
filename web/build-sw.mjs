// Writes the service worker of a built app (its folder as the argument): the list of the app's files and a
// version that changes whenever any of them does, so that browsers take the new app in place of the old.
//   node web/build-sw.mjs build/web/app
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const app = process.argv[2];
if (!app) {
  console.error('usage: node web/build-sw.mjs APP_FOLDER');
  process.exit(2);
}
const files = readdirSync(app).filter((name) => name !== 'sw.js').sort();
const hash = createHash('sha256');
for (const name of files) hash.update(name).update('\0').update(readFileSync(path.join(app, name))).update('\0');
const version = hash.digest('hex').slice(0, 16);
const worker = readFileSync(path.join(here, 'sw.js.in'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(['./', ...files.map((name) => `./${name}`)]));
writeFileSync(path.join(app, 'sw.js'), worker);
