// Serves the app's own files on this machine only: GET and HEAD of the files under the app's folder, with
// their content types, and nothing else (no folder listings, no path outside the folder however it is
// encoded, no other file types, no compressed copy under its own name).
//   node web/serve.mjs --root build/web/app [--port 8000] [--host 127.0.0.1] [--timeout 30]
// A file goes out as the Brotli or gzip copy that the build wrote beside it when the browser takes that coding,
// with a strong validator of the bytes sent: every response is revalidated (the names carry no version, and a
// worker installing a new version must never be given an older copy from the browser's cache), and a browser
// that has the bytes already is told so in a few hundred bytes. A client gets `--timeout` seconds to send its
// request, and a connection on which nothing moves for as long, either way, is dropped.
import {createHash} from 'node:crypto';
import {createReadStream} from 'node:fs';
import {readFile, realpath, stat} from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import {pipeline} from 'node:stream';

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml; charset=utf-8',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
  '.bin': 'application/octet-stream',  // the app's own voice: its index, then its MP3 stream
};
// The copies the build writes beside a file, best first, by the content coding that names them.
const COMPRESSED_COPIES = [{coding: 'br', suffix: '.br'}, {coding: 'gzip', suffix: '.gz'}];

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

function fail(message) {
  console.error(`serve: ${message}`);
  process.exit(2);
}

const port = Number(option('port', '8000'));
if (!Number.isInteger(port) || port < 0 || port > 65535) fail(`the port is a whole number from 1 to 65535 (0: any free one)`);
const host = option('host', '127.0.0.1');
// Long enough for a phone on a slow network to send its request and to take each part of a file.
const timeoutSeconds = Number(option('timeout', '30'));
if (!Number.isFinite(timeoutSeconds) || timeoutSeconds <= 0) fail('the timeout is a number of seconds above 0');
const root = await realpath(option('root', 'build/web/app')).catch(() => fail('no app folder to serve (build it first)'));

// `candidate` as {path, size, modified} with its real path when it is a file under the root, else null.
async function fileUnderRoot(candidate) {
  try {
    const real = await realpath(candidate);
    if (!real.startsWith(root + path.sep)) return null;
    const found = await stat(real);
    return found.isFile() ? {path: real, size: found.size, modified: found.mtimeMs} : null;
  } catch (missing) {
    return null;
  }
}

// The file under the root that a request names, as {path, size, modified, type}, or null: the path is decoded once,
// and a request for anything that is not a file of the folder (a folder, "..", a NUL, a backslash, a link out of
// it, a compressed copy) names none.
async function fileFor(url) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch (malformed) {
    return null;
  }
  if (pathname === '/') pathname = '/index.html';
  if (pathname.includes('\0') || pathname.includes('\\')) return null;
  if (pathname.split('/').some((segment) => segment === '..' || segment === '.')) return null;
  const candidate = path.resolve(root, `.${pathname}`);
  if (!candidate.startsWith(root + path.sep)) return null;
  const file = await fileUnderRoot(candidate);
  const type = file && CONTENT_TYPES[path.extname(file.path)];
  return type ? {...file, type} : null;
}

// Whether an Accept-Encoding header takes `coding`: named with a weight above 0, or left to its "*".
function accepts(acceptEncoding, coding) {
  const weights = new Map();
  for (const entry of (acceptEncoding ?? '').toLowerCase().split(',')) {
    const [name, ...parameters] = entry.split(';').map((part) => part.trim());
    const weight = parameters.find((parameter) => parameter.startsWith('q='));
    if (name) weights.set(name, weight === undefined ? 1 : Number(weight.slice(2)));
  }
  return (weights.get(coding) ?? weights.get('*') ?? 0) > 0;
}

// What goes out for `file`: its best copy that the request takes, else the file itself; as {path, size,
// modified, coding}.
async function representation(file, acceptEncoding) {
  for (const {coding, suffix} of COMPRESSED_COPIES) {
    if (!accepts(acceptEncoding, coding)) continue;
    const copy = await fileUnderRoot(file.path + suffix);
    if (copy) return {...copy, coding};
  }
  return {...file, coding: 'identity'};
}

// A strong entity tag of each file's bytes, hashed again only when the file changes.
const entityTags = new Map();
async function entityTag(sent) {
  const known = entityTags.get(sent.path);
  if (known?.size === sent.size && known.modified === sent.modified) return known.tag;
  const digest = createHash('sha256').update(await readFile(sent.path)).digest('base64url');
  const tag = `"${digest.slice(0, 22)}"`;
  entityTags.set(sent.path, {size: sent.size, modified: sent.modified, tag});
  return tag;
}

// Whether If-None-Match names `tag` (compared weakly, as that header is) or is "*".
function alreadyHeld(ifNoneMatch, tag) {
  return (ifNoneMatch ?? '').split(',').some((entry) => {
    const named = entry.trim().replace(/^W\//, '');
    return named === '*' || named === tag;
  });
}

async function answer(request, response) {
  response.setHeader('X-Content-Type-Options', 'nosniff');
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {Allow: 'GET, HEAD', 'Content-Type': 'text/plain; charset=utf-8'});
    response.end('Method not allowed\n');
    return;
  }
  const file = await fileFor(request.url);
  if (file === null) {
    response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'});
    response.end('Not found\n');
    return;
  }
  const sent = await representation(file, request.headers['accept-encoding']);
  const tag = await entityTag(sent);
  const validated = {'Cache-Control': 'no-cache', ETag: tag, Vary: 'Accept-Encoding'};
  if (alreadyHeld(request.headers['if-none-match'], tag)) {
    response.writeHead(304, validated);
    response.end();
    return;
  }
  const coded = sent.coding === 'identity' ? {} : {'Content-Encoding': sent.coding};
  response.writeHead(200, {...validated, ...coded, 'Content-Type': file.type, 'Content-Length': sent.size});
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  // However the response ends (sent, the client gone, a read failing), the file is closed with it.
  pipeline(createReadStream(sent.path), response, () => {});
}

const timeout = timeoutSeconds * 1000;
const server = http.createServer({
  requestTimeout: timeout,
  headersTimeout: timeout,
  // How often requests still arriving are checked against both limits above.
  connectionsCheckingInterval: Math.min(timeout / 4, 1000),
}, (request, response) => {
  answer(request, response).catch(() => response.destroy());
});
// A connection on which nothing moves, a client that stops reading included (its writes never complete).
server.setTimeout(timeout);

server.on('error', (error) => fail(error.code === 'EADDRINUSE' ? `port ${port} is in use (try --port N)` : error.message));
server.listen(port, host, () => {
  const {port: listening} = server.address();
  console.log(`Numerale is served at http://${host}:${listening}/ (Ctrl+C stops it)`);
});
