// Finishes a built app (its folder as the first argument) as the server gives it out: the page's scripts (the
// other arguments, in the order they run) bundled into the one script the page loads, minified, so that the page
// makes one request for them and the browser runs them in one go; its service worker written with the list of the
// app's files (its own voice apart, which the worker keeps only once it is used) and a version that changes
// whenever any of them does (so that browsers take the new app in place of the old); and a Brotli and a gzip copy beside every file, for the server to send to browsers that take them.
// Without scripts, it finishes the folder again with its bundle as it is, after a change to any of its files.
//   node web/build-sw.mjs build/web/app web/audio.js ... build/web/program/numerale.js web/host.js
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const [app, ...scripts] = process.argv.slice(2);
if (!app) {
  console.error('usage: node web/build-sw.mjs APP_FOLDER [SCRIPT...]');
  process.exit(2);
}
const esbuild = await import('esbuild').catch(() => {
  console.error('build-sw: the minifier esbuild is missing: run `npm ci` in the repository first');
  process.exit(2);
});

const BUNDLE = 'app.js';
const COMPRESSED_COPIES = ['.br', '.gz'];
// Files the worker keeps only once the page uses them, not when it installs: the app's own voice, which a
// browser with a Romanian voice never asks for. They count for the version like every other.
const KEPT_ONCE_USED = ['voice.bin'];
const isCopy = (name) => COMPRESSED_COPIES.includes(path.extname(name));

function minified(code) {
  return esbuild.transformSync(code, {loader: 'js', minify: true, charset: 'utf8'}).code;
}

// Every function of the bundle runs as the app starts or soon after. Told so by this first line, Chromium
// compiles them all as it downloads the script, away from the page's thread, instead of each on that thread
// the first time it is called (the program's start calls dozens). Other browsers take it for a comment.
const ALL_FUNCTIONS_CALLED_ON_LOAD = '//# allFunctionsCalledOnLoad\n';

// One classic script in place of several: they share the global scope as before, and all run in strict mode, as
// the page's own ask (the program's loader is written for it too). No statement runs on from one into the next.
// The interface's catalogs ("key = text" lines, see src/platform/text/Catalog.h): each one the page needs of it,
// its own texts ("page.") and its name, as a script that adds them to the page's (texts.js).
function parseCatalog(file) {
  const texts = {};
  for (const line of readFileSync(file, 'utf8').split('\n')) {
    const trimmed = line.trim();
    const separator = trimmed.indexOf(' = ');
    if (trimmed === '' || trimmed.startsWith('#') || separator < 0) continue;
    texts[trimmed.slice(0, separator).trim()] = trimmed.slice(separator + 3).trim().replaceAll('\\n', '\n');
  }
  return texts;
}
const catalogs = scripts.filter((file) => file.endsWith('.txt')).map(parseCatalog);
function catalogScript(texts) {
  const own = Object.fromEntries(Object.entries(texts).filter(([key]) => key.startsWith('page.') || key === 'language.name'));
  return `NumeraleTexts.add(${JSON.stringify(texts['language.code'])}, ${JSON.stringify(own)});`;
}

function bundle(files) {
  const sources = files.map((file) => (file.endsWith('.txt') ? catalogScript(parseCatalog(file)) : readFileSync(file, 'utf8')));
  return ALL_FUNCTIONS_CALLED_ON_LOAD + minified(["'use strict';", ...sources].join('\n;\n'));
}

function writeCompressedCopies(file) {
  const bytes = readFileSync(file);
  const best = {[constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
    [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length};
  writeFileSync(`${file}.br`, brotliCompressSync(bytes, {params: best}));
  writeFileSync(`${file}.gz`, gzipSync(bytes, {level: constants.Z_BEST_COMPRESSION}));
}

if (scripts.length > 0) writeFileSync(path.join(app, BUNDLE), bundle(scripts));
// The installed app's name and description in each language but the first, whose manifest is the page's own:
// the page links the one of the language it speaks.
for (const texts of catalogs.slice(1)) {
  const manifest = JSON.parse(readFileSync(path.join(app, 'manifest.webmanifest'), 'utf8'));
  Object.assign(manifest, {name: texts['page.title'], short_name: texts['page.title'],
    description: texts['page.description'], lang: texts['language.code']});
  writeFileSync(path.join(app, `manifest.${texts['language.code']}.webmanifest`), `${JSON.stringify(manifest, null, 2)}\n`);
}

const files = readdirSync(app).filter((name) => name !== 'sw.js' && !isCopy(name)).sort();
const hash = createHash('sha256');
for (const name of files) hash.update(name).update('\0').update(readFileSync(path.join(app, name))).update('\0');
const version = hash.digest('hex').slice(0, 16);
const relative = (names) => names.map((name) => `./${name}`);
const worker = readFileSync(path.join(here, 'sw.js.in'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(['./', ...relative(files.filter((name) => !KEPT_ONCE_USED.includes(name)))]))
  .replace('@KEPT_ONCE_USED@', JSON.stringify(relative(KEPT_ONCE_USED.filter((name) => files.includes(name)))));
writeFileSync(path.join(app, 'sw.js'), minified(worker));

for (const name of [...files, 'sw.js']) writeCompressedCopies(path.join(app, name));
