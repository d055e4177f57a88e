// The file of the app's own voice as the build made it (web/build-voice.mjs): made again from the same words
// it is the same to the byte; its index has every word of the vocabulary; decoded (by lame, as a browser would),
// each word sounds where the index says, from its first moment, as loud as the others, with silence between.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import path from 'node:path';
import {test} from 'node:test';

import {appFolder, repository} from './support.mjs';

const program = path.join(repository, 'build/web/numerale.js');
const built = readFileSync(path.join(appFolder, 'voice.bin'));
const newline = built.indexOf(10);
const index = JSON.parse(built.subarray(0, newline).toString('utf8'));

// What `make(folder)` gives, with a folder of its own for its files, which goes after it.
function inFolderOfItsOwn(make) {
  const folder = mkdtempSync(path.join(tmpdir(), 'numerale-voice-'));
  try {
    return make(folder);
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

test('recorded again from the same words, the file is the same to the byte', () => {
  const again = inFolderOfItsOwn((folder) => {
    execFileSync(process.execPath, [path.join(repository, 'web/build-voice.mjs'), path.join(folder, 'voice.bin'), program]);
    return readFileSync(path.join(folder, 'voice.bin'));
  });
  assert.ok(again.equals(built));
});

// The stream decoded to 16-bit samples, as numbers from -1 to 1, and their rate.
function decoded() {
  const wav = inFolderOfItsOwn((folder) => {
    writeFileSync(path.join(folder, 'voice.mp3'), built.subarray(newline + 1));
    execFileSync('lame', ['--quiet', '--decode', path.join(folder, 'voice.mp3'), path.join(folder, 'voice.wav')]);
    return readFileSync(path.join(folder, 'voice.wav'));
  });
  const rate = wav.readUInt32LE(24);
  const data = wav.subarray(44);
  return {rate, samples: Float64Array.from({length: data.length / 2}, (unused, i) => data.readInt16LE(2 * i) / 32768)};
}

// The root mean square of the windows of `samples` within a tenth of the loudest window's level.
function soundingLevel(samples, window) {
  const energies = [];
  for (let start = 0; start < samples.length; start += window) {
    const part = samples.subarray(start, start + window);
    energies.push(part.reduce((sum, sample) => sum + sample * sample, 0) / part.length);
  }
  const loudest = Math.max(...energies);
  const sounding = energies.filter((energy) => energy >= loudest / 100);
  return Math.sqrt(sounding.reduce((sum, energy) => sum + energy, 0) / sounding.length);
}

test('every word of the vocabulary sounds where the index puts it, from its start, as loud as the others', () => {
  const vocabulary = execFileSync(process.execPath, [program, 'vocabulary']).toString().split('\n').filter(Boolean);
  assert.deepEqual(Object.keys(index.words), vocabulary);

  const {rate, samples} = decoded();
  const sampleAt = (seconds) => Math.round(seconds * rate);
  // The decoder's delay, as the page finds it: the marker's first loud sample against its place.
  const lead = samples.findIndex((sample) => Math.abs(sample) > 0.35) / rate - index.marker[0] / index.rate;
  assert.ok(lead >= 0 && lead < 0.1, `lead ${lead}`);
  const places = Object.entries(index.words).map(([word, [start, length]]) =>
    ({word, from: sampleAt(start / index.rate + lead), to: sampleAt((start + length) / index.rate + lead)}));
  const levels = places.map(({word, from, to}) => {
    const clip = samples.subarray(from, to);
    const firstSound = clip.findIndex((sample) => Math.abs(sample) > 0.02);
    assert.ok(firstSound >= 0 && firstSound < sampleAt(0.015), `${word} begins ${firstSound / rate} s late`);
    return soundingLevel(clip, sampleAt(0.01));
  });
  const middle = [...levels].sort((a, b) => a - b)[Math.floor(levels.length / 2)];
  places.forEach(({word}, i) => {
    const decibels = 20 * Math.log10(levels[i] / middle);
    assert.ok(Math.abs(decibels) < 3, `${word} is ${decibels.toFixed(1)} dB from the middle`);
  });
  // Between two words, away from their edges, the stream is silent.
  places.slice(1).forEach(({word, from}, i) => {
    const between = samples.subarray(places[i].to + sampleAt(0.01), from - sampleAt(0.01));
    const loudest = between.reduce((highest, sample) => Math.max(highest, Math.abs(sample)), 0);
    assert.ok(loudest < 0.02, `before ${word}: ${loudest}`);
  });
});
