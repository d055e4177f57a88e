'use strict';

// The app's sounds, made here rather than downloaded: each clip is synthesised from its name to the length
// the app gives it. Browsers play nothing before the learner's first touch or key, so the audio context
// starts then; until it runs, one-shot sounds are skipped and looping music waits for it.
(() => {
  const SAMPLE_RATE = 22050;
  let context = null;
  const sources = new Map();  // source number -> {gain, main, once: Set}
  const buffers = new Map();  // "name/length" -> AudioBuffer

  function audioContext() {
    if (!context) {
      const AudioContextClass = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!AudioContextClass) return null;
      context = new AudioContextClass({sampleRate: SAMPLE_RATE});
    }
    return context;
  }

  function unlock() {
    const audio = audioContext();
    if (audio && audio.state !== 'running') audio.resume().catch(() => {});
  }
  for (const event of ['pointerdown', 'keydown', 'touchend']) {
    globalThis.addEventListener(event, unlock, {capture: true, passive: true});
  }

  // A tone with a soft start and end, added into `data` from `start` seconds for `duration` seconds.
  function addTone(data, start, duration, frequency, level, harmonics = [1, 0.3, 0.1]) {
    const first = Math.floor(start * SAMPLE_RATE);
    const count = Math.floor(duration * SAMPLE_RATE);
    const attack = Math.min(0.01 * SAMPLE_RATE, count / 4);
    for (let i = 0; i < count && first + i < data.length; ++i) {
      const t = i / SAMPLE_RATE;
      const envelope = Math.min(1, i / attack) * Math.exp(-3 * t / duration) * (1 - i / count);
      let sample = 0;
      harmonics.forEach((weight, h) => {
        sample += weight * Math.sin(2 * Math.PI * frequency * (h + 1) * t);
      });
      data[first + i] += level * envelope * sample;
    }
  }

  const NOTE = (semitones) => 440 * Math.pow(2, semitones / 12);

  // What each clip sounds like, by the start of its name.
  const RECIPES = {
    click: (data) => addTone(data, 0, 0.04, 1800, 0.35, [1, 0.5]),
    correct1: (data, length) => [0, 4, 7, 12].forEach((n, i) => addTone(data, i * length / 6, length / 2, NOTE(n + 3), 0.3)),
    correct2: (data, length) => [0, 7, 12].forEach((n, i) => addTone(data, i * length / 5, length / 2, NOTE(n + 5), 0.3)),
    wrong1: (data, length) => [0, -1].forEach((n, i) => addTone(data, i * length / 3, length / 2, NOTE(n - 14), 0.35, [1, 0.6, 0.4])),
    wrong2: (data, length) => [-2, -6].forEach((n, i) => addTone(data, i * length / 3, length / 2, NOTE(n - 12), 0.35, [1, 0.6, 0.4])),
    music: (data, length) => {
      // A calm loop: a broken chord a bar, over the whole length.
      const chords = [[0, 4, 7], [-3, 0, 4], [-7, -3, 0], [-5, -1, 2]];
      const beat = length / (chords.length * 4);
      chords.forEach((chord, bar) => {
        for (let step = 0; step < 4; ++step) {
          const note = chord[step % 3] + (step === 3 ? 12 : 0);
          addTone(data, (bar * 4 + step) * beat, beat * 1.8, NOTE(note - 9), 0.12);
        }
      });
    },
  };

  function recipeFor(name) {
    if (RECIPES[name]) return RECIPES[name];
    const family = Object.keys(RECIPES).find((key) => name.startsWith(key.replace(/\d+$/, '')));
    return family ? RECIPES[family] : () => {};
  }

  function bufferFor(audio, name, length) {
    const key = `${name}/${length}`;
    if (!buffers.has(key)) {
      const frames = Math.max(1, Math.round(length * SAMPLE_RATE));
      const buffer = audio.createBuffer(1, frames, SAMPLE_RATE);
      recipeFor(name)(buffer.getChannelData(0), length);
      buffers.set(key, buffer);
    }
    return buffers.get(key);
  }

  function sourceFor(audio, number) {
    if (!sources.has(number)) {
      const gain = audio.createGain();
      gain.connect(audio.destination);
      sources.set(number, {gain, main: null, once: new Set()});
    }
    return sources.get(number);
  }

  function stop(node) {
    try {
      node.stop();
    } catch (ignored) {
      // A node that never started cannot be stopped, and need not be.
    }
  }

  globalThis.NumeraleAudio = {
    play(number, name, length, volume, loop, once) {
      const audio = audioContext();
      if (!audio || (once && audio.state !== 'running')) return;
      const source = sourceFor(audio, number);
      source.gain.gain.value = volume;
      const node = audio.createBufferSource();
      node.buffer = bufferFor(audio, name, length);
      node.loop = loop;
      node.connect(source.gain);
      if (once) {
        source.once.add(node);
        node.onended = () => source.once.delete(node);
      } else {
        if (source.main) stop(source.main);
        source.main = node;
      }
      node.start();
    },
    pause(number) {
      const source = sources.get(number);
      if (!source) return;
      if (source.main) stop(source.main);
      source.main = null;
      for (const node of source.once) stop(node);
      source.once.clear();
    },
    setVolume(number, volume) {
      const audio = audioContext();
      if (audio) sourceFor(audio, number).gain.gain.value = volume;
    },
  };
})();
