'use strict';

// The app's sounds, made here rather than downloaded: each clip is synthesised from its name to the length
// the app gives it. Browsers play nothing before the learner's first touch or key, which resumes the audio
// context; until it runs, one-shot sounds are skipped and what a source plays waits for it.
// Nothing of it stands in the way of a frame: the audio context (slow to make the first time) and a clip asked
// for before the context runs (the music, as the app starts) or any long one are made in short slices of the
// page's idle time, beginning after the next frame is drawn, and a clip starts once made; a short clip asked
// for while the context runs is made at once. None of that idle work begins before the host says that the
// app's first screen is on the page (`begin`): until then the page has no idle time to spare.
(() => {
  const SAMPLE_RATE = 22050;
  const SLICE_MS = 4;  // the longest stretch of synthesis between two chances for the page to draw
  const MADE_AT_ONCE_SECONDS = 1;  // a clip this long takes a few milliseconds to make on a slow phone
  let context = null;
  let contextMade = false;  // or tried, where the browser refuses one
  const sources = new Map();  // source number -> {volume, gain, main, wanted, once: Set}
  const clips = new Map();  // "name/length" -> {samples: Float32Array, tones, toneAt, sampleAt, buffer}
  const making = [];  // clips still being made in the idle time, oldest first
  let begun = false;  // whether idle work may be done yet

  function audioContext() {
    if (contextMade) return context;
    contextMade = true;
    const AudioContextClass = globalThis.AudioContext || globalThis.webkitAudioContext;
    try {
      context = AudioContextClass ? new AudioContextClass({sampleRate: SAMPLE_RATE}) : null;
    } catch (refused) {
      context = null;  // a browser that gives no audio: the app goes on silent
    }
    if (context) context.onstatechange = startWanted;
    return context;
  }
  const running = () => context !== null && context.state === 'running';

  function unlock() {
    const audio = audioContext();
    if (audio && audio.state !== 'running') audio.resume().catch(() => {});
    startWanted();
  }
  for (const event of ['pointerdown', 'keydown', 'touchend']) {
    globalThis.addEventListener(event, unlock, {capture: true, passive: true});
  }

  const NOTE = (semitones) => 440 * Math.pow(2, semitones / 12);
  const tone = (start, duration, frequency, level, harmonics = [1, 0.3, 0.1]) =>
    ({start, duration, frequency, level, harmonics});

  // The tones of each clip, by the start of its name, for a clip of `length` seconds.
  const RECIPES = {
    click: () => [tone(0, 0.04, 1800, 0.35, [1, 0.5])],
    correct1: (length) => [0, 4, 7, 12].map((n, i) => tone(i * length / 6, length / 2, NOTE(n + 3), 0.3)),
    correct2: (length) => [0, 7, 12].map((n, i) => tone(i * length / 5, length / 2, NOTE(n + 5), 0.3)),
    wrong1: (length) => [0, -1].map((n, i) => tone(i * length / 3, length / 2, NOTE(n - 14), 0.35, [1, 0.6, 0.4])),
    wrong2: (length) => [-2, -6].map((n, i) => tone(i * length / 3, length / 2, NOTE(n - 12), 0.35, [1, 0.6, 0.4])),
    // A calm loop: a broken chord a bar, over the whole length.
    music: (length) => {
      const chords = [[0, 4, 7], [-3, 0, 4], [-7, -3, 0], [-5, -1, 2]];
      const beat = length / (chords.length * 4);
      return chords.flatMap((chord, bar) => [0, 1, 2, 3].map((step) =>
        tone((bar * 4 + step) * beat, beat * 1.8, NOTE(chord[step % 3] + (step === 3 ? 12 : 0) - 9), 0.12)));
    },
  };

  function recipeFor(name) {
    if (RECIPES[name]) return RECIPES[name];
    const family = Object.keys(RECIPES).find((key) => name.startsWith(key.replace(/\d+$/, '')));
    return family ? RECIPES[family] : () => [];
  }

  // Adds samples `from` to `to` of a tone with a soft start and end into `data`.
  function addTone(data, {start, duration, frequency, level, harmonics}, from, to) {
    const first = Math.floor(start * SAMPLE_RATE);
    const count = Math.floor(duration * SAMPLE_RATE);
    const attack = Math.min(0.01 * SAMPLE_RATE, count / 4);
    const end = Math.min(to, count, data.length - first);
    for (let i = from; i < end; ++i) {
      const t = i / SAMPLE_RATE;
      const envelope = Math.min(1, i / attack) * Math.exp(-3 * t / duration) * (1 - i / count);
      let sample = 0;
      for (let h = 0; h < harmonics.length; ++h) sample += harmonics[h] * Math.sin(2 * Math.PI * frequency * (h + 1) * t);
      data[first + i] += level * envelope * sample;
    }
  }

  const SAMPLES_PER_STEP = 2048;
  // Makes the next few samples of a clip; true once it is whole.
  function synthesiseStep(clip) {
    const next = clip.tones[clip.toneAt];
    if (!next) return true;
    addTone(clip.samples, next, clip.sampleAt, clip.sampleAt + SAMPLES_PER_STEP);
    clip.sampleAt += SAMPLES_PER_STEP;
    if (clip.sampleAt >= Math.floor(next.duration * SAMPLE_RATE)) {
      clip.toneAt += 1;
      clip.sampleAt = 0;
    }
    return clip.toneAt >= clip.tones.length;
  }

  function clipFor(name, length) {
    const key = `${name}/${length}`;
    if (!clips.has(key)) {
      const samples = new Float32Array(Math.max(1, Math.round(length * SAMPLE_RATE)));
      clips.set(key, {samples, tones: recipeFor(name)(length), toneAt: 0, sampleAt: 0, buffer: null});
    }
    return clips.get(key);
  }
  const made = (clip) => clip.toneAt >= clip.tones.length;

  function makeNow(clip) {
    while (!synthesiseStep(clip));
  }

  function bufferOf(audio, clip) {
    makeNow(clip);
    if (!clip.buffer) {
      clip.buffer = audio.createBuffer(1, clip.samples.length, SAMPLE_RATE);
      clip.buffer.getChannelData(0).set(clip.samples);
    }
    return clip.buffer;
  }

  // A slice of the idle time: synthesis for at most SLICE_MS, then the page may draw again.
  // The context first, in a slice of its own; then at least one step a slice, even when the idle time ran
  // out while waiting.
  function synthesiseWhileIdle(deadline) {
    if (!contextMade) {
      audioContext();
      whenIdle(synthesiseWhileIdle);
      return;
    }
    const idle = deadline && !deadline.didTimeout ? deadline.timeRemaining() : SLICE_MS;
    const until = performance.now() + Math.min(SLICE_MS, idle);
    do {
      if (synthesiseStep(making[0])) {
        making.shift();
        startWanted();
      }
    } while (making.length > 0 && performance.now() < until);
    if (making.length > 0) whenIdle(synthesiseWhileIdle);
  }
  function whenIdle(work) {
    if (globalThis.requestIdleCallback) requestIdleCallback(work, {timeout: 500});
    else setTimeout(work, 0);
  }
  // After the next frame is drawn: the frame's own work comes first.
  function synthesiseAfterNextFrame() {
    requestAnimationFrame(() => setTimeout(() => whenIdle(synthesiseWhileIdle), 0));
  }
  function makeLater(clip) {
    if (made(clip) || making.includes(clip)) return;
    making.push(clip);
    if (begun && making.length === 1) synthesiseAfterNextFrame();
  }

  function sourceFor(number) {
    if (!sources.has(number)) sources.set(number, {volume: 1, gain: null, main: null, wanted: null, once: new Set()});
    const source = sources.get(number);
    if (!source.gain && context) {
      source.gain = context.createGain();
      source.gain.gain.value = source.volume;
      source.gain.connect(context.destination);
    }
    return source;
  }

  function stop(node) {
    try {
      node.stop();
    } catch (ignored) {
      // A node that never started cannot be stopped, and need not be.
    }
  }

  function startNode(source, clip, loop) {
    const node = context.createBufferSource();
    node.buffer = bufferOf(context, clip);
    node.loop = loop;
    node.connect(source.gain);
    node.start();
    return node;
  }

  // What each source is to play, once the context runs and its clip is made.
  function startWanted() {
    if (!running()) return;
    for (const number of sources.keys()) {
      const source = sourceFor(number);
      const wanted = source.wanted;
      if (!wanted || source.main || !made(wanted.clip)) continue;
      source.main = startNode(source, wanted.clip, wanted.loop);
    }
  }

  globalThis.NumeraleAudio = {
    // The page's one audio context, made now if it is not yet; null where the browser gives none. The app's
    // own voice plays through it.
    context: audioContext,
    begin() {
      if (begun) return;
      begun = true;
      if (making.length > 0) synthesiseAfterNextFrame();
    },
    play(number, name, length, volume, loop, once) {
      const source = sourceFor(number);
      this.setVolume(number, volume);
      const clip = clipFor(name, length);
      if (once) {
        if (!running()) return;
        const node = startNode(source, clip, false);
        source.once.add(node);
        node.onended = () => source.once.delete(node);
        return;
      }
      if (source.main) stop(source.main);
      source.main = null;
      source.wanted = {clip, loop};
      if (running() && length <= MADE_AT_ONCE_SECONDS) makeNow(clip);
      else makeLater(clip);
      startWanted();
    },
    pause(number) {
      const source = sources.get(number);
      if (!source) return;
      if (source.main) stop(source.main);
      source.main = null;
      source.wanted = null;
      for (const node of source.once) stop(node);
      source.once.clear();
    },
    setVolume(number, volume) {
      const source = sourceFor(number);
      source.volume = volume;
      if (source.gain) source.gain.gain.value = volume;
    },
  };
})();
