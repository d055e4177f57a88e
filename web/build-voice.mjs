// Records the app's own voice, for the browsers that have no Romanian one: every word of the app's vocabulary
// (its program's `numerale vocabulary`) said alone by espeak-ng's Romanian voice, the silence around it
// trimmed and its loudness evened with the others', all of them one after another in one MP3 stream (lame),
// behind an index of where each word lies. The synthesiser and the encoder are build tools only: the app
// ships what they wrote. The same words, espeak-ng and lame make the same bytes.
//   node web/build-voice.mjs OUTPUT PROGRAM      (PROGRAM: build/web/numerale.js, or a native build's numerale)
//
// The file (read by web/voice.js): one line of JSON, then the MP3 stream.
//   {"format":"numerale-voice 1","rate":22050,"marker":[start,length],"words":{"al":[start,length],...}}
// Places count samples at `rate` from the stream's first. Decoders differ in whether they drop the samples
// that an MP3 encoder puts before the sound (Chromium keeps them), so the stream begins with a marker, a
// loud burst that nothing else precedes: where a decoder puts its first loud sample tells how far it moved
// everything.
import {spawn} from 'node:child_process';
import {writeFileSync} from 'node:fs';
import {cpus} from 'node:os';
import path from 'node:path';

const RATE = 22050;  // espeak-ng's own rate, which every browser's audio decodes and resamples
const SPEED_WPM = 160;  // a little slower than espeak-ng's 175: learners hear every sound of a long word
const THRESHOLD = 0.01;  // of full scale: quieter samples at either end of a word are silence
// Before a word's first sound, a soft fricative's hiss ("flori") may stay below this for tens of milliseconds:
// the clip starts where the sound does, not with its breath.
const ONSET_THRESHOLD = 0.05;
const LEAD_SECONDS = 0.005;  // kept before a word's first sound, over which it fades in
// Over which a word's last sound fades out: espeak-ng may end a word at full strength, a click once cut.
const FADE_OUT_SECONDS = 0.02;
const GATE = 0.1;  // parts of a word quieter than this share of its loudest part do not count for its loudness
const TARGET_RMS = 0.12;  // about -18 dBFS over the word's sounding parts
const MOST_PEAK = 0.89;  // -1 dBFS
const LOUDNESS_WINDOW_SECONDS = 0.01;
// Silence between two words in the stream, longer than what the encoder smears a sound over, so that no word's
// clip holds a trace of its neighbour's. The page makes its own joins.
const APART_SECONDS = 0.04;
const MARKER = {at: Math.round(0.05 * RATE), length: Math.round(0.01 * RATE), level: 0.7, period: 22};
// 16 kbit/s at 16 kHz (MPEG-2, which every decoder reads; lame resamples): a synthesiser's voice, whose sound
// is all harmonics and noise, takes some 80 kbit/s at a variable rate.
const LAME_OPTIONS = ['-b', '16', '--resample', '16', '-q', '0', '-m', 'm', '--noreplaygain', '--quiet'];

function fail(message) {
  console.error(`build-voice: ${message}`);
  process.exit(1);
}

// What `program` writes on its standard output, given `input` on its standard input.
function run(program, args, input = Buffer.alloc(0)) {
  return new Promise((resolve) => {
    const child = spawn(program, args, {stdio: ['pipe', 'pipe', 'pipe']});
    const out = [];
    const errors = [];
    child.stdout.on('data', (chunk) => out.push(chunk));
    child.stderr.on('data', (chunk) => errors.push(chunk));
    child.on('error', (error) => {
      fail(error.code === 'ENOENT' ? `${program} is missing: scripts/install-deps installs it` : error.message);
    });
    child.on('close', (status) => {
      if (status !== 0) fail(`${program} ${args.join(' ')} failed: ${Buffer.concat(errors).toString()}`);
      resolve(Buffer.concat(out));
    });
    // A program that does not read its input may be gone before it is written: its status tells.
    child.stdin.on('error', (error) => {
      if (error.code !== 'EPIPE') fail(`${program}: ${error.message}`);
    });
    child.stdin.end(input);
  });
}

async function vocabulary(program) {
  const [command, first] = program.endsWith('.js') ? [process.execPath, [program]] : [program, []];
  const words = (await run(command, [...first, 'vocabulary'])).toString('utf8').split('\n').filter(Boolean);
  if (words.length === 0) fail(`${program} printed no vocabulary`);
  return words;
}

// The samples of a mono 16-bit WAV as numbers from -1 to 1. espeak-ng writing to a pipe cannot give the data's
// length in its header: the data runs to the end.
function samplesOf(wav, word) {
  let at = 12;
  let format = null;
  while (at + 8 <= wav.length) {
    const id = wav.toString('latin1', at, at + 4);
    const size = wav.readUInt32LE(at + 4);
    if (id === 'fmt ') format = {channels: wav.readUInt16LE(at + 10), rate: wav.readUInt32LE(at + 12), bits: wav.readUInt16LE(at + 22)};
    if (id === 'data') {
      if (!format || format.channels !== 1 || format.rate !== RATE || format.bits !== 16) {
        fail(`espeak-ng said "${word}" in ${JSON.stringify(format)}, not mono 16-bit at ${RATE} Hz`);
      }
      const data = wav.subarray(at + 8);
      const samples = new Float64Array(Math.floor(data.length / 2));
      for (let i = 0; i < samples.length; ++i) samples[i] = data.readInt16LE(2 * i) / 32768;
      return samples;
    }
    at += 8 + size + (size % 2);
  }
  return fail(`espeak-ng gave no sound for "${word}"`);
}

// The word from a little before its first sound to its last, without the silence around it, faded in over
// that little and out over its last few milliseconds.
function trimmed(samples, word) {
  const heard = samples.findIndex((sample) => Math.abs(sample) > ONSET_THRESHOLD);
  if (heard < 0) fail(`espeak-ng said nothing for "${word}"`);
  let last = samples.length - 1;
  while (Math.abs(samples[last]) <= THRESHOLD) --last;
  const first = Math.max(0, heard - Math.round(LEAD_SECONDS * RATE));
  const clip = samples.slice(first, last + 1);
  const fadeIn = heard - first;
  const fadeOut = Math.min(clip.length, Math.round(FADE_OUT_SECONDS * RATE));
  for (let i = 0; i < fadeIn; ++i) clip[i] *= i / fadeIn;
  for (let i = 0; i < fadeOut; ++i) clip[clip.length - 1 - i] *= i / fadeOut;
  return clip;
}

// The word at the loudness of every other: its sounding parts (windows within GATE of its loudest) brought to
// TARGET_RMS, unless that would take its peak past MOST_PEAK.
function evened(clip) {
  const window = Math.round(LOUDNESS_WINDOW_SECONDS * RATE);
  const energies = [];
  for (let start = 0; start < clip.length; start += window) {
    let sum = 0;
    const end = Math.min(clip.length, start + window);
    for (let i = start; i < end; ++i) sum += clip[i] * clip[i];
    energies.push({sum, count: end - start});
  }
  const loudest = Math.max(...energies.map(({sum, count}) => sum / count));
  const sounding = energies.filter(({sum, count}) => sum / count >= GATE * GATE * loudest);
  const rms = Math.sqrt(sounding.reduce((total, {sum}) => total + sum, 0) / sounding.reduce((total, {count}) => total + count, 0));
  const peak = clip.reduce((highest, sample) => Math.max(highest, Math.abs(sample)), 0);
  const gain = Math.min(TARGET_RMS / rms, MOST_PEAK / peak);
  return clip.map((sample) => sample * gain);
}

async function record(word) {
  const wav = await run('espeak-ng', ['-v', 'ro', '-s', String(SPEED_WPM), '-z', '--stdout', word]);
  return evened(trimmed(samplesOf(wav, word), word));
}

// Each word recorded, a few at once, in the vocabulary's order.
async function recordAll(words) {
  const clips = new Array(words.length);
  let next = 0;
  const worker = async () => {
    while (next < words.length) {
      const at = next++;
      clips[at] = await record(words[at]);
    }
  };
  await Promise.all(Array.from({length: Math.min(8, cpus().length)}, worker));
  return clips;
}

// A triangle wave: made of sums alone, so that every machine computes the same samples.
function marker() {
  const {length, level, period} = MARKER;
  return Float64Array.from({length}, (unused, i) => {
    const phase = (i % period) / period;
    return level * (phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
  });
}

// The marker and the words one after another, each as far from the next, and where each lies.
function laidOut(words, clips) {
  const apart = Math.round(APART_SECONDS * RATE);
  const places = {};
  let end = MARKER.at + MARKER.length + apart;
  clips.forEach((clip, i) => {
    places[words[i]] = [end, clip.length];
    end += clip.length + apart;
  });
  const stream = new Float64Array(end);
  stream.set(marker(), MARKER.at);
  clips.forEach((clip, i) => stream.set(clip, places[words[i]][0]));
  return {stream, places};
}

function wavOf(samples) {
  const header = Buffer.alloc(44);
  header.write('RIFF', 0, 'latin1');
  header.writeUInt32LE(36 + 2 * samples.length, 4);
  header.write('WAVEfmt ', 8, 'latin1');
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20);  // PCM
  header.writeUInt16LE(1, 22);  // mono
  header.writeUInt32LE(RATE, 24);
  header.writeUInt32LE(2 * RATE, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write('data', 36, 'latin1');
  header.writeUInt32LE(2 * samples.length, 40);
  const data = Buffer.alloc(2 * samples.length);
  samples.forEach((sample, i) => data.writeInt16LE(Math.max(-32768, Math.min(32767, Math.round(sample * 32768))), 2 * i));
  return Buffer.concat([header, data]);
}

const [output, program] = process.argv.slice(2);
if (!output || !program) {
  console.error('usage: node web/build-voice.mjs OUTPUT PROGRAM');
  process.exit(2);
}
const words = await vocabulary(path.resolve(program));
const {stream, places} = laidOut(words, await recordAll(words));
const mp3 = await run('lame', [...LAME_OPTIONS, '-', '-'], wavOf(stream));
const index = {format: 'numerale-voice 1', rate: RATE, marker: [MARKER.at, MARKER.length], words: places};
writeFileSync(output, Buffer.concat([Buffer.from(`${JSON.stringify(index)}\n`, 'utf8'), mp3]));
