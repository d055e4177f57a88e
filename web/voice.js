'use strict';

// The app's own voice, where the browser has no Romanian one or the learner chose it: every word the app can
// speak, recorded at build time (web/build-voice.mjs) into one file that is fetched the first time the voice
// speaks, decoded once, and kept by the service worker from then on. A text is its words' clips played one
// after another through the page's audio, with the same short pause between any two, at the learner's rate.
// A new text stops the one still playing, and so does `stop`.
(() => {
  const FILE = 'voice.bin';
  const PAUSE_SECONDS = 0.05;  // between two words, at rate 1
  // The stream's marker is a burst at 0.7 of full scale: its first sample above half that is where it begins.
  const MARKER_FOUND_AT = 0.35;
  let voice = null;  // the promise of {buffer, index, lead} once asked for; none again after a failure
  let playing = [];  // the clips of the text being spoken
  let texts = 0;  // texts asked for so far: a text whose voice comes later than the next one is not spoken

  // The file is a line of JSON, the index of the words, then the MP3 stream that holds them.
  async function decoded(bytes, audio) {
    const view = new Uint8Array(bytes);
    const end = view.indexOf(10);
    const index = JSON.parse(new TextDecoder().decode(view.subarray(0, end)));
    // The callbacks' form, which older Safari takes too; the promise that newer browsers return besides is
    // settled through them.
    const buffer = await new Promise((resolve, reject) => {
      audio.decodeAudioData(bytes.slice(end + 1), resolve, reject)?.catch(() => {});
    });
    return {buffer, index, lead: leadOf(buffer, index)};
  }

  // How much later than its place the decoder put the stream, in seconds (some keep the encoder's delay): where
  // the marker's first loud sample lies, against where it was written.
  function leadOf(buffer, index) {
    const samples = buffer.getChannelData(0);
    const [markerAt, markerLength] = index.marker;
    const searched = Math.min(samples.length, Math.ceil((markerAt + markerLength) / index.rate * buffer.sampleRate + buffer.sampleRate / 4));
    for (let i = 0; i < searched; ++i) {
      if (Math.abs(samples[i]) > MARKER_FOUND_AT) return i / buffer.sampleRate - markerAt / index.rate;
    }
    return 0;
  }

  function load(audio) {
    if (!voice) {
      voice = fetch(FILE).then((response) => {
        if (!response.ok) throw new Error(`${FILE}: ${response.status}`);
        return response.arrayBuffer();
      }).then((bytes) => decoded(bytes, audio));
      voice.then(keepOffline, () => {
        voice = null;  // asked for again by the next text
      });
    }
    return voice;
  }

  // The service worker keeps the file once it is in use, whether or not it was the one that fetched it.
  function keepOffline() {
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage({keep: FILE}), () => {});
  }

  function stop() {
    texts += 1;
    for (const clip of playing) {
      try {
        clip.stop();
      } catch (ended) {
        // A clip that has ended already cannot be stopped, and need not be.
      }
    }
    playing = [];
  }

  function play({buffer, index, lead}, audio, words, rate) {
    let at = audio.currentTime;
    for (const word of words) {
      const place = index.words[word];
      if (!place) {
        console.warn(`The app's voice has no recording of "${word}"`);
        continue;
      }
      const clip = audio.createBufferSource();
      clip.buffer = buffer;
      clip.playbackRate.value = rate;
      clip.connect(audio.destination);
      const length = place[1] / index.rate;
      clip.start(at, place[0] / index.rate + lead, length);
      playing.push(clip);
      at += (length + PAUSE_SECONDS) / rate;
    }
  }

  globalThis.NumeraleVoice = {
    // Says `words` (each a word of the vocabulary) at `rate` (1 as recorded), in place of what it was saying.
    speak(words, rate) {
      stop();
      const text = texts;
      const audio = NumeraleAudio.context();
      if (!audio) return;
      load(audio).then((loaded) => {
        if (text === texts) play(loaded, audio, words, rate);
      }, (failed) => console.warn(`The app's voice could not be loaded: ${failed.message}`));
    },
    stop,
  };
})();
