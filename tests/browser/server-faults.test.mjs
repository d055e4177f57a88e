// The app's server under clients that misbehave: downloads cut off, clients that stall while sending or while
// receiving, more connections than it can hold open. Each leaves nothing open in the server once it is gone or
// dropped, and the server goes on answering. The server runs with a timeout of a second here, so that stalled
// clients are dropped quickly.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import net from 'node:net';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {after, before, test} from 'node:test';

import {requestPath, serveApp} from './support.mjs';

// Larger than what the sockets of this machine buffer, so that a cut-off download is cut off while the server
// still has the file to send.
const LARGE_FILE_BYTES = 32 * 1024 * 1024;
const TIMEOUT_SECONDS = 1;

let server;
let folder;
let address;
before(async () => {
  folder = mkdtempSync(path.join(tmpdir(), 'numerale-faults-'));
  const app = path.join(folder, 'app');
  mkdirSync(app);
  writeFileSync(path.join(app, 'index.html'), '<!doctype html><meta charset="utf-8"><title>Numerale</title>');
  writeFileSync(path.join(app, 'large.wasm'), Buffer.alloc(LARGE_FILE_BYTES, 'numerale'));
  server = await serveApp({root: app, timeoutSeconds: TIMEOUT_SECONDS});
  const {hostname, port} = new URL(server.url);
  address = {host: hostname, port: Number(port)};
});
after(async () => {
  await server?.stop();
  rmSync(folder, {recursive: true, force: true});
});

const openDescriptors = () => readdirSync(`/proc/${server.pid}/fd`).length;

// The server's count of open descriptors once it has stayed the same for a quarter of a second: the
// connections of the requests before are closed.
async function steadyDescriptors() {
  let count = openDescriptors();
  for (let steady = 0; steady < 5;) {
    await sleep(50);
    const now = openDescriptors();
    steady = now === count ? steady + 1 : 0;
    count = now;
  }
  return count;
}

// The server's count of open descriptors once it has come down to `expected`, or as it is after a while
// (the server closes what a client leaves at its own pace).
async function descriptorsSettled(expected) {
  for (let waited = 0; waited < 100 && openDescriptors() !== expected; ++waited) await sleep(100);
  return openDescriptors();
}

async function assertAnswers() {
  const page = await requestPath(server.url, '/');
  assert.equal(page.status, 200);
  assert.match(page.body.toString('utf8'), /Numerale/);
}

function connect(to = address) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(to, () => resolve(socket));
    socket.on('error', reject);
  });
}

const request = (what) => `GET /${what} HTTP/1.1\r\nHost: ${address.host}\r\n\r\n`;

// Asks for the large file and goes away as soon as its first bytes arrive.
async function cutOffDownload() {
  const socket = await connect();
  socket.write(request('large.wasm'));
  await new Promise((resolve) => {
    socket.once('data', () => socket.destroy());
    socket.on('close', resolve);
  });
}

// Each client gives the server an open connection that it never completes; `socket` is the client's end.
const STALLS = {
  'stops reading a download'(socket) {
    socket.pause();
    socket.write(request('large.wasm'));
  },
  'never finishes its headers'(socket) {
    socket.write(`GET / HTTP/1.1\r\nHost: ${address.host}\r\n`);
  },
  'sends its headers a byte every tenth of a second'(socket) {
    const text = `GET / HTTP/1.1\r\nHost: ${address.host}\r\nUser-Agent: ${'slow'.repeat(100)}\r\n\r\n`;
    trickle(socket, text);
  },
  'sends a body a byte every tenth of a second'(socket) {
    socket.write(`POST / HTTP/1.1\r\nHost: ${address.host}\r\nContent-Length: 1000\r\n\r\n`);
    trickle(socket, 'x'.repeat(1000));
  },
};

function trickle(socket, text) {
  let sent = 0;
  const dripping = setInterval(() => {
    if (socket.destroyed || sent === text.length) clearInterval(dripping);
    else socket.write(text[sent++]);
  }, 100);
  socket.on('close', () => clearInterval(dripping));
}

function closed(socket) {
  return new Promise((resolve) => {
    if (socket.destroyed) resolve();
    socket.on('close', resolve);
    socket.on('error', () => {});
    socket.resume();
  });
}

test('downloads cut off leave no descriptor open in the server', async () => {
  await assertAnswers();
  const before = await steadyDescriptors();
  for (let download = 0; download < 300; ++download) await cutOffDownload();
  assert.equal(await descriptorsSettled(before), before);
  await assertAnswers();
});

test('a client that stalls is dropped, and others are answered meanwhile', async () => {
  await assertAnswers();
  const before = await steadyDescriptors();
  const stalled = [];
  for (const stall of Object.values(STALLS)) {
    const socket = await connect();
    socket.on('error', () => {});
    stall(socket);
    stalled.push(socket);
  }
  await assertAnswers();
  assert.ok(openDescriptors() >= before + stalled.length, 'the server holds the stalled clients');
  assert.equal(await descriptorsSettled(before), before, 'the server still holds a stalled client');
  for (const socket of stalled) await closed(socket);
  await assertAnswers();
});

test('a client that stops reading a download is dropped once nothing has moved for the timeout', async () => {
  const before = await steadyDescriptors();
  const socket = await connect();
  socket.on('error', () => {});
  STALLS['stops reading a download'](socket);
  const asked = Date.now();
  assert.equal(await descriptorsSettled(before), before);
  const held = (Date.now() - asked) / 1000;
  // The timeout, the time between two looks at the connections, and a margin for a busy machine.
  assert.ok(held < TIMEOUT_SECONDS * 1.8, `held for ${held} s at a timeout of ${TIMEOUT_SECONDS} s`);
  await closed(socket);
});

test('more silent connections than the server can hold leave room for real requests', async () => {
  const OPEN_FILES = 256;
  const SILENT = 400;
  const limited = await serveApp({root: path.join(folder, 'app'), timeoutSeconds: 30, openFiles: OPEN_FILES});
  const {hostname, port} = new URL(limited.url);
  const silent = [];
  try {
    for (let connection = 0; connection < SILENT; ++connection) {
      const socket = await connect({host: hostname, port: Number(port)});
      socket.on('error', () => {});
      silent.push(socket);
    }
    const answers = await Promise.all(Array.from({length: 5}, () => requestPath(limited.url, '/')));
    assert.deepEqual(answers.map(({status}) => status), [200, 200, 200, 200, 200]);
    const open = readdirSync(`/proc/${limited.pid}/fd`).length;
    assert.ok(open < OPEN_FILES, `${open} descriptors open`);
    await Promise.all(silent.slice(0, SILENT - OPEN_FILES).map(closed));  // the oldest went first
  } finally {
    for (const socket of silent) socket.destroy();
    limited.stop();
  }
});
