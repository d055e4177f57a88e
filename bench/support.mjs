// What the web benchmarks share: medians, a figure beside its goal, a figure of the app beside the floor's
// (bench/floor, the least a page whose one tap its program handles can be), options, and a server that
// someone else started, waited for.
import {existsSync} from 'node:fs';
import net from 'node:net';
import path from 'node:path';

import {repository} from '../tests/browser/support.mjs';

// The floor as the web build makes it (target numerale_bench_floor_page, which scripts/bench-web builds).
export const floorFolder = path.join(repository, 'build/web/floor');

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export const report = (what, figure, goal, met) => console.log(`${met ? 'met ' : 'MISSED'}  ${what}: ${figure} (goal ${goal})`);

// A figure of the app beside the floor's, measured in the same run, with the app's as a multiple of the
// floor's and the most it may be.
export function besideFloor(what, app, floor, format, mostTimes) {
  const times = app / floor;
  report(`${what}, beside the floor`, `app ${format(app)}, floor ${format(floor)}: ${times.toFixed(2)} ×`,
    `at most ${mostTimes} × the floor's`, times <= mostTimes);
}

// The value after `--name` on the command line, or `fallback`; and the arguments that are no option's.
export function option(name, fallback = null) {
  const at = process.argv.indexOf(`--${name}`);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}
export function positional() {
  const values = [];
  for (let i = 2; i < process.argv.length; ++i) {
    if (process.argv[i].startsWith('--')) ++i;
    else values.push(process.argv[i]);
  }
  return values;
}

// Whether the floor is built, to be measured beside the app.
export function floorBuilt() {
  if (existsSync(path.join(floorFolder, 'index.html'))) return true;
  console.log('        no floor built (scripts/bench-web builds it: cmake --build --preset web --target ' +
    'numerale_bench_floor_page): the app is measured alone');
  return false;
}

// Resolves once a server listens on `port` of this machine (one started beside this script may take a moment
// to), trying every 100 ms; rejects after `seconds`.
export async function listening(port, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  const connects = () => new Promise((resolve) => {
    const socket = net.connect(Number(port), '127.0.0.1');
    socket.once('connect', () => {
      socket.destroy();
      resolve(true);
    });
    socket.once('error', () => resolve(false));
  });
  while (!(await connects())) {
    if (Date.now() > until) throw new Error(`nothing listens on port ${port} of this machine after ${seconds} s`);
    await new Promise((resolve) => {
      setTimeout(resolve, 100);
    });
  }
  return `http://127.0.0.1:${port}/`;
}
