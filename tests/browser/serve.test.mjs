// The app's server gives out the files of its folder and nothing else, each with its content type, as the
// compressed copy the build wrote beside it when the browser takes it, and says "not modified" to a browser that
// holds the same bytes.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {brotliDecompressSync, gunzipSync} from 'node:zlib';

import {requestPath, serveApp} from './support.mjs';

let server;
let built;  // the server of the built app, with its compressed copies
let folder;
before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'numerale-serve-'));
  const app = path.join(folder, 'app');
  mkdirSync(path.join(app, 'inside'), {recursive: true});
  writeFileSync(path.join(app, 'index.html'), '<!doctype html><meta charset="utf-8"><title>Vorbește</title>');
  writeFileSync(path.join(app, 'numerale.wasm'), Buffer.from([0, 97, 115, 109, 1, 0, 0, 0]));
  writeFileSync(path.join(app, 'inside', 'page.html'), 'inside');
  writeFileSync(path.join(app, 'notes.txt'), 'not a file of the app');
  writeFileSync(path.join(folder, 'secret.html'), 'outside the app');
  server = await serveApp({root: app});
  built = await serveApp();
});
after(async () => {
  await server?.stop();
  await built?.stop();
  rmSync(folder, {recursive: true, force: true});
});

async function get(rawPath, method = 'GET') {
  const {status, headers, body} = await requestPath(server.url, rawPath, {method});
  return {status, type: headers['content-type'], body: body.toString('utf8')};
}

const DECODE = {br: brotliDecompressSync, gzip: gunzipSync, identity: (bytes) => bytes};

test('the app files come with their content types', async () => {
  const page = await get('/');
  assert.equal(page.status, 200);
  assert.equal(page.type, 'text/html; charset=utf-8');
  assert.match(page.body, /Vorbește/);
  const program = await get('/numerale.wasm');
  assert.equal(program.status, 200);
  assert.equal(program.type, 'application/wasm');
  assert.equal((await get('/inside/page.html')).status, 200);
});

test('nothing outside the folder, no folder and no other file is given out, however the path is written', async () => {
  for (const refused of ['/../secret.html', '/inside/../../secret.html', '/%2e%2e/secret.html', '/%2E%2E%2Fsecret.html',
    '/%252e%252e/secret.html', '/..%5csecret.html', '/inside', '/inside/', '/notes.txt', '/index.html%00.wasm',
    '/%zz', '//etc/passwd', '/index.html/', '/inside/page.html/']) {
    const response = await get(refused);
    assert.equal(response.status, 404, refused);
    assert.doesNotMatch(response.body, /outside the app|inside/, refused);
  }
  assert.equal((await get('/index.html', 'POST')).status, 405);
});

test('a file goes out in the best coding that the browser takes, and is the same file', async () => {
  const plain = await requestPath(built.url, '/app.js');
  assert.equal(plain.headers['content-encoding'], undefined);
  for (const [acceptEncoding, coding] of [['gzip, deflate, br, zstd', 'br'], ['gzip', 'gzip'], ['*', 'br'],
    ['br;q=0, gzip;q=0.5', 'gzip'], ['BR;q=0, *;q=0.1', 'gzip'], ['br;q=0, gzip;q=0', 'identity'],
    ['deflate', 'identity'], ['identity', 'identity'], ['', 'identity'], ['gzip;q=0.9, br;q=0.1', 'gzip'],
    ['gzip;q=0.5, br;q=0.5', 'br'], ['br;q=0.2, identity;q=0.5', 'identity'], ['gzip, identity;q=0', 'gzip'],
    ['*;q=0, identity', 'identity'], ['gzip;q=0.001', 'gzip'], ['br;q=abc, gzip', 'gzip']]) {
    const sent = await requestPath(built.url, '/app.js', {headers: {'Accept-Encoding': acceptEncoding}});
    assert.equal(sent.status, 200, acceptEncoding);
    assert.equal(sent.headers['content-encoding'] ?? 'identity', coding, acceptEncoding);
    assert.equal(sent.headers.vary, 'Accept-Encoding', acceptEncoding);
    assert.equal(sent.headers['content-type'], 'text/javascript; charset=utf-8', acceptEncoding);
    assert.equal(Number(sent.headers['content-length']), sent.body.length, acceptEncoding);
    assert.deepEqual(DECODE[coding](sent.body), plain.body, acceptEncoding);
  }
  for (const copy of ['/app.js.br', '/numerale.wasm.gz', '/index.html.br']) {
    assert.equal((await requestPath(built.url, copy, {headers: {'Accept-Encoding': 'br, gzip'}})).status, 404, copy);
  }
});

test('a request that takes no coding of a file is told so', async () => {
  for (const [url, acceptEncoding] of [[built.url, 'identity;q=0'], [built.url, '*;q=0'],
    [built.url, 'deflate, identity;q=0'], [server.url, 'gzip, br, identity;q=0'], [server.url, '*;q=0']]) {
    const refused = await requestPath(url, '/index.html', {headers: {'Accept-Encoding': acceptEncoding}});
    assert.equal(refused.status, 406, `${url} ${acceptEncoding}`);
    assert.equal(refused.headers['content-encoding'], undefined, acceptEncoding);
  }
  const plain = await requestPath(server.url, '/index.html', {headers: {'Accept-Encoding': 'gzip, br'}});
  assert.equal(plain.status, 200, 'a file without copies goes as it is');
  assert.equal(plain.headers['content-encoding'], undefined);
});

test('a browser holding the bytes of a coding is told they are current, and only for that coding', async () => {
  const tags = {};
  for (const coding of ['br', 'gzip', 'identity']) {
    const sent = await requestPath(built.url, '/numerale.wasm', {headers: {'Accept-Encoding': coding}});
    assert.equal(sent.headers['cache-control'], 'no-cache', coding);
    assert.match(sent.headers.etag, /^"[\w-]+"$/, coding);
    tags[coding] = sent.headers.etag;
  }
  assert.equal(new Set(Object.values(tags)).size, 3, JSON.stringify(tags));
  for (const [coding, ifNoneMatch, status] of [['br', tags.br, 304], ['br', `"other", W/${tags.br}`, 304],
    ['br', '*', 304], ['gzip', tags.br, 200], ['identity', tags.gzip, 200], ['identity', tags.identity, 304]]) {
    const sent = await requestPath(built.url, '/numerale.wasm',
      {headers: {'Accept-Encoding': coding, 'If-None-Match': ifNoneMatch}});
    assert.equal(sent.status, status, `${coding} ${ifNoneMatch}`);
    assert.equal(sent.headers.etag, tags[coding], `${coding} ${ifNoneMatch}`);
    if (status === 304) assert.equal(sent.body.length, 0);
  }
});

test('served to the whole network, it prints this machine\'s addresses and what another device needs', async () => {
  const everywhere = await serveApp({host: '0.0.0.0'});
  try {
    assert.match(everywhere.printed, /^Numerale is served at http:\/\/127\.0\.0\.1:\d+\/(, http:\/\/[\d.]+:\d+\/)*/);
    assert.match(everywhere.printed, /HTTPS address or on localhost/);
    assert.equal((await requestPath(everywhere.url, '/index.html')).status, 200);
  } finally {
    await everywhere.stop();
  }
});
