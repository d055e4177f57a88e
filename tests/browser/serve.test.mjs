// The app's server gives out the files of its folder and nothing else, each with its content type.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import http from 'node:http';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {serveApp} from './support.mjs';

let server;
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
});
after(async () => {
  await server?.stop();
  rmSync(folder, {recursive: true, force: true});
});

// A request with the path exactly as written: no client normalises "..".
function get(rawPath, method = 'GET') {
  const {hostname, port} = new URL(server.url);
  return new Promise((resolve, reject) => {
    const request = http.request({hostname, port, path: rawPath, method}, (response) => {
      let body = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => {
        body += chunk;
      });
      response.on('end', () => resolve({status: response.statusCode, type: response.headers['content-type'], body}));
    });
    request.on('error', reject);
    request.end();
  });
}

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
    '/%zz', '//etc/passwd']) {
    const response = await get(refused);
    assert.equal(response.status, 404, refused);
    assert.doesNotMatch(response.body, /outside the app|inside/, refused);
  }
  assert.equal((await get('/index.html', 'POST')).status, 405);
});
