// Makes the floor's folder anew from its page and its program: each file with the Brotli and gzip copies that
// web/serve.mjs sends, as the app's build writes them beside the app's files.
//   node bench/floor/build-floor.mjs FOLDER FILE...
import {copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const [folder, ...files] = process.argv.slice(2);
rmSync(folder, {recursive: true, force: true});
mkdirSync(folder, {recursive: true});
for (const file of files) {
  const copy = path.join(folder, path.basename(file));
  copyFileSync(file, copy);
  const bytes = readFileSync(copy);
  writeFileSync(`${copy}.br`, brotliCompressSync(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}}));
  writeFileSync(`${copy}.gz`, gzipSync(bytes, {level: 9}));
}
