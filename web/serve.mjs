// Serves the app's own files on this machine only: GET and HEAD of the files under the app's folder, with
// their content types, and nothing else (no folder listings, no path outside the folder however it is
// encoded, no other file types, no compressed copy under its own name).
//   node web/serve.mjs --root build/web/app [--port 8000] [--host 127.0.0.1] [--timeout 30]
//                      [--max-connections N]
// A file goes out as the Brotli or gzip copy that the build wrote beside it when the browser takes that coding
// (the one it weighs highest), with a strong validator of the bytes sent: every response is revalidated (the
// names carry no version, and a worker installing a new version must never be given an older copy from the
// browser's cache), and a browser that has the bytes already is told so in a few hundred bytes. A client gets
// `--timeout` seconds to send its request, and a connection on which nothing moves for as long, either way, is
// dropped. At most `--max-connections` are open at once (by default as many as the descriptors the process may
// open allow, up to 1000): one more drops the connection idle longest to make room.
import {createHash} from 'node:crypto';
import {createReadStream, readdirSync, readFileSync} from 'node:fs';
import {readFile, realpath, stat} from 'node:fs/promises';
import http from 'node:http';
import {networkInterfaces} from 'node:os';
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
// The hosts at which a browser on this machine is in a secure context.
const LOCAL_HOSTS = new Set(['127.0.0.1', 'localhost', '::1']);
const SECURE_CONTEXT_NOTICE = 'A browser on another device hears the learner and works offline only at an HTTPS ' +
    'address or on localhost (for a phone on USB: adb reverse tcp:PORT tcp:PORT, then http://localhost:PORT/)';
// Long enough for a phone on a slow network to send its request and to take each part of a file.
const timeoutSeconds = Number(option('timeout', '30'));
if (!Number.isFinite(timeoutSeconds) || timeoutSeconds <= 0) fail('the timeout is a number of seconds above 0');
const maxConnections = Number(option('max-connections', String(connectionsTheDescriptorsAllow())));
if (!Number.isInteger(maxConnections) || maxConnections < 1) fail('the most connections is a whole number from 1');
const root = await realpath(option('root', 'build/web/app')).catch(() => fail('no app folder to serve (build it first)'));

// How many connections the process can hold open: each may take a socket and a file being sent, besides the
// descriptors the process holds already and a few for what it opens of its own (Linux's limits; elsewhere
// the most).
function connectionsTheDescriptorsAllow() {
  const MOST = 1000;
  const OWN = 16;
  try {
    const limit = Number(/^Max open files\s+(\d+)/m.exec(readFileSync('/proc/self/limits', 'utf8'))[1]);
    const held = readdirSync('/proc/self/fd').length;
    return Math.max(1, Math.min(MOST, Math.floor((limit - held - OWN) / 2)));
  } catch (unknown) {
    return MOST;
  }
}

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
  if (pathname.endsWith('/') || pathname.includes('\0') || pathname.includes('\\')) return null;
  if (pathname.split('/').some((segment) => segment === '..' || segment === '.')) return null;
  const candidate = path.resolve(root, `.${pathname}`);
  if (!candidate.startsWith(root + path.sep)) return null;
  const file = await fileUnderRoot(candidate);
  const type = file && CONTENT_TYPES[path.extname(file.path)];
  return type ? {...file, type} : null;
}

// The weight an Accept-Encoding header gives each coding it names, "*" standing for the others; a weight that
// is not a number takes nothing.
function codingWeights(acceptEncoding) {
  const weights = new Map();
  for (const entry of acceptEncoding.toLowerCase().split(',')) {
    const [name, ...parameters] = entry.split(';').map((part) => part.trim());
    const weight = parameters.find((parameter) => parameter.startsWith('q='));
    const value = weight === undefined ? 1 : Number(weight.slice(2));
    if (name) weights.set(name, Number.isFinite(value) ? Math.min(Math.max(value, 0), 1) : 0);
  }
  return weights;
}

// The weight of `coding` under `weights`: its own, else that of "*"; the file as it is ("identity") is taken
// unless the header says not (by its name or "*"), below any coding named.
function weightOf(weights, coding) {
  if (weights.has(coding)) return weights.get(coding);
  if (weights.has('*')) return weights.get('*');
  return coding === 'identity' ? Number.MIN_VALUE : 0;
}

// What goes out for `file`: of its copies and the file itself, the one the request weighs highest (the best
// copy of those weighed the same), as {path, size, modified, coding}; null when it takes none of them. A
// request without the header takes the file as it is.
async function representation(file, acceptEncoding) {
  const itself = {...file, coding: 'identity'};
  if (acceptEncoding === undefined) return itself;
  const weights = codingWeights(acceptEncoding);
  let chosen = null;
  let highest = 0;
  for (const {coding, suffix} of [...COMPRESSED_COPIES, {coding: 'identity', suffix: ''}]) {
    const weight = weightOf(weights, coding);
    if (weight <= highest) continue;
    const copy = coding === 'identity' ? itself : await fileUnderRoot(file.path + suffix);
    if (copy) {
      chosen = {...copy, coding};
      highest = weight;
    }
  }
  return chosen;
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
  if (sent === null) {
    response.writeHead(406, {'Content-Type': 'text/plain; charset=utf-8', Vary: 'Accept-Encoding'});
    response.end('Not acceptable: the file is sent as it is or compressed by br or gzip\n');
    return;
  }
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
// How often requests still arriving are checked against both limits below, and connections for movement.
const checkEvery = Math.min(timeout / 4, 1000);
const server = http.createServer({
  requestTimeout: timeout,
  headersTimeout: timeout,
  connectionsCheckingInterval: checkEvery,
}, (request, response) => {
  answer(request, response).catch(() => response.destroy());
});

// Every open connection: the bytes it had moved at the last look, when they last moved, and how many of its
// requests are being answered.
const connections = new Map();
server.on('connection', (socket) => {
  if (connections.size >= maxConnections && !droppedIdlest()) {
    socket.destroy();
    return;
  }
  connections.set(socket, {moved: 0, since: Date.now(), answering: 0});
  socket.on('close', () => connections.delete(socket));
});
server.on('request', (request, response) => {
  const connection = connections.get(request.socket);
  if (!connection) return;
  connection.answering += 1;
  response.on('close', () => {
    connection.answering -= 1;
  });
});
// Node's own cap, above ours, refuses connections before they reach it only while those dropped still close.
server.maxConnections = maxConnections + 16;

// Drops the connection on which nothing has moved the longest of those that wait for a request, if one does.
function droppedIdlest() {
  let idlest = null;
  for (const [socket, connection] of connections) {
    if (connection.answering === 0 && (idlest === null || connection.since < idlest.connection.since)) {
      idlest = {socket, connection};
    }
  }
  if (idlest === null) return false;
  connections.delete(idlest.socket);
  idlest.socket.destroy();
  return true;
}

// A connection on which no byte moved for the timeout, either way, is dropped: a client that stops reading
// included, which Node's own socket timeout gives twice as long while a write waits.
setInterval(() => {
  const now = Date.now();
  for (const [socket, connection] of connections) {
    const moved = socket.bytesRead + socket.bytesWritten;
    if (moved !== connection.moved) {
      connection.moved = moved;
      connection.since = now;
    } else if (now - connection.since >= timeout) {
      socket.destroy();
    }
  }
}, checkEvery).unref();

// Before it listens an error stops the server; afterwards (a connection it could not accept) it is told and the
// server goes on.
const failToStart = (error) => fail(error.code === 'EADDRINUSE' ? `port ${port} is in use (try --port N)` : error.message);
server.on('error', failToStart);
server.listen(port, host, () => {
  server.off('error', failToStart);
  server.on('error', (error) => console.error(`serve: ${error.message}`));
  const {port: listening} = server.address();
  const served = `Numerale is served at ${addressesServed(listening).join(', ')} (Ctrl+C stops it)`;
  // One write, so that whoever reads the first line reads the notice with it.
  console.log(LOCAL_HOSTS.has(host) ? served : `${served}\n${SECURE_CONTEXT_NOTICE}`);
});

// The addresses a browser reaches the server at: on every network of this machine when it listens on all
// of them, for a phone on the same network.
function addressesServed(listening) {
  const url = (address) => `http://${address.includes(':') ? `[${address}]` : address}:${listening}/`;
  if (host !== '0.0.0.0' && host !== '::') return [url(host)];
  const external = Object.values(networkInterfaces()).flat()
                       .filter((entry) => entry.family === 'IPv4' && !entry.internal)
                       .map((entry) => url(entry.address));
  return [url('127.0.0.1'), ...external];
}
