// Finishes a built app (its folder as the argument) as the server gives it out: its scripts minified, its
// service worker written with the list of the app's files and a version that changes whenever any of them does
// (so that browsers take the new app in place of the old), and a Brotli and a gzip copy beside every file, for
// the server to send to browsers that take them. Run again on a finished folder, it leaves it as it was, but
// for the files changed since.
//   node web/build-sw.mjs build/web/app
import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, brotliDecompressSync, constants, gzipSync} from 'node:zlib';

const here = path.dirname(fileURLToPath(import.meta.url));
const app = process.argv[2];
if (!app) {
  console.error('usage: node web/build-sw.mjs APP_FOLDER');
  process.exit(2);
}
const esbuild = await import('esbuild').catch(() => {
  console.error('build-sw: the minifier esbuild is missing: run `npm ci` in the repository first');
  process.exit(2);
});

const COMPRESSED_COPIES = ['.br', '.gz'];
const isCopy = (name) => COMPRESSED_COPIES.includes(path.extname(name));

// Whether `file` is as an earlier run left it (its Brotli copy, if whole, holds the same bytes): a minified
// script is not minified again, since the minifier's names would change and with them the app's version.
function finishedBefore(file) {
  try {
    return brotliDecompressSync(readFileSync(`${file}.br`)).equals(readFileSync(file));
  } catch (noCopy) {
    return false;
  }
}

function minify(file) {
  const {code} = esbuild.transformSync(readFileSync(file, 'utf8'), {loader: 'js', minify: true, charset: 'utf8'});
  writeFileSync(file, code);
}

function writeCompressedCopies(file) {
  const bytes = readFileSync(file);
  const best = {[constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
    [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length};
  writeFileSync(`${file}.br`, brotliCompressSync(bytes, {params: best}));
  writeFileSync(`${file}.gz`, gzipSync(bytes, {level: constants.Z_BEST_COMPRESSION}));
}

const files = readdirSync(app).filter((name) => name !== 'sw.js' && !isCopy(name)).sort();
for (const name of files.filter((each) => path.extname(each) === '.js')) {
  if (!finishedBefore(path.join(app, name))) minify(path.join(app, name));
}

const hash = createHash('sha256');
for (const name of files) hash.update(name).update('\0').update(readFileSync(path.join(app, name))).update('\0');
const version = hash.digest('hex').slice(0, 16);
const worker = readFileSync(path.join(here, 'sw.js.in'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(['./', ...files.map((name) => `./${name}`)]));
writeFileSync(path.join(app, 'sw.js'), worker);
minify(path.join(app, 'sw.js'));

for (const name of [...files, 'sw.js']) writeCompressedCopies(path.join(app, name));
