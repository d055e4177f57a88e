// Serves the app's own files on this machine only: GET and HEAD of the files under the app's folder, with
// their content types, and nothing else (no folder listings, no path outside the folder however it is
// encoded, no other file types).
//   node web/serve.mjs --root build/web/app [--port 8000] [--host 127.0.0.1]
import {createReadStream} from 'node:fs';
import {realpath, stat} from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';

const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml; charset=utf-8',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
};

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
const root = await realpath(option('root', 'build/web/app')).catch(() => fail('no app folder to serve (build it first)'));

// The file under the root that a request names, as {path, size, type}, or null: the path is decoded once, and a request for
// anything that is not a file of the folder (a folder, "..", a NUL, a backslash, a link out of it) names none.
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
  try {
    const real = await realpath(candidate);
    const type = CONTENT_TYPES[path.extname(real)];
    if (!real.startsWith(root + path.sep) || !type) return null;
    const found = await stat(real);
    return found.isFile() ? {path: real, size: found.size, type} : null;
  } catch (missing) {
    return null;
  }
}

const server = http.createServer(async (request, response) => {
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
  response.writeHead(200, {'Content-Type': file.type, 'Content-Length': file.size, 'Cache-Control': 'no-cache'});
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(file.path).on('error', () => response.destroy()).pipe(response);
});

server.on('error', (error) => fail(error.code === 'EADDRINUSE' ? `port ${port} is in use (try --port N)` : error.message));
server.listen(port, host, () => {
  const {port: listening} = server.address();
  console.log(`Numerale is served at http://${host}:${listening}/ (Ctrl+C stops it)`);
});
