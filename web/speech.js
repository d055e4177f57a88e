'use strict';

// The app's voice: the browser's speech synthesis, with the locale the app asks for on every utterance (some
// phones speak Romanian with an English voice otherwise) and the voice and rate the learner chose in the voice
// settings, which this host keeps as a device would keep its own. Voices may arrive late: the list follows
// them. Where the browser has no voice of the locale's language (or no speech synthesis), and unless the
// learner chose one of its voices, the app speaks with its own recorded voice (voice.js); the learner may
// choose that one too, "Vocea aplicației".
(() => {
  const VOICE_KEY = 'host.voice';
  const RATE_KEY = 'host.rate';
  const APP_VOICE = 'app-voice';  // the choice of the app's own voice, as the voice settings keep it
  // What the voice settings' test says, and its words for the app's own voice (src/content/Vocabulary.cpp
  // has the text among its fixed texts, so that the recordings hold them).
  const SAMPLE = {text: 'Bună ziua! Douăzeci și unu.', words: ['bună', 'ziua', 'douăzeci', 'și', 'unu']};
  const synthesis = globalThis.speechSynthesis || null;
  let locale = 'ro-RO';

  // Kept with the app's own setting; read only once the page's host is up (when speaking or choosing).
  const stored = (key) => globalThis.numeraleHost.preferences.read(key);
  const store = (key, value) => globalThis.numeraleHost.preferences.write(key, value);

  function voices() {
    return synthesis ? synthesis.getVoices() : [];
  }
  function speaksLocale(voice) {
    return voice.lang.replace('_', '-').toLowerCase().startsWith(locale.slice(0, 2).toLowerCase());
  }
  // The voice the learner chose, else one of the locale's language, else none (the browser picks by `lang`).
  function chosenVoice() {
    const all = voices();
    const chosen = stored(VOICE_KEY);
    return all.find((voice) => voice.voiceURI === chosen) || all.find(speaksLocale) || null;
  }
  // The app's own voice when chosen, or when the browser has none of the locale's language and the learner
  // chose none of its voices (the voice chosen may be gone).
  function speaksWithAppVoice() {
    const chosen = stored(VOICE_KEY);
    if (chosen === APP_VOICE || !synthesis || typeof SpeechSynthesisUtterance === 'undefined') return true;
    return !voices().some((voice) => voice.voiceURI === chosen || speaksLocale(voice));
  }
  function chosenRate() {
    const rate = Number(stored(RATE_KEY));
    return Number.isFinite(rate) && rate >= 0.5 && rate <= 1.5 ? rate : 1;
  }

  function utterance(text) {
    const spoken = new SpeechSynthesisUtterance(text);
    spoken.lang = locale;
    const voice = chosenVoice();
    if (voice) spoken.voice = voice;
    spoken.rate = chosenRate();
    spoken.onerror = () => {};  // no voice, or interrupted by the next item: nothing to tell
    return spoken;
  }

  // `words` are the text's words as the app's own voice says them.
  function speak(text, words) {
    if (speaksWithAppVoice()) {
      if (synthesis) synthesis.cancel();
      NumeraleVoice.speak(words, chosenRate());
      return;
    }
    NumeraleVoice.stop();
    const wasBusy = synthesis.speaking || synthesis.pending;
    synthesis.cancel();
    const spoken = utterance(text);
    // Some engines drop an utterance that comes right after a cancel: give the cancel a moment.
    if (wasBusy) setTimeout(() => synthesis.speak(spoken), 60);
    else synthesis.speak(spoken);
  }

  // The device's voice settings, in small: the voices, the rate, and how to add a Romanian voice.
  const dialog = document.getElementById('voice-settings');
  const choice = document.getElementById('voice-choice');
  const chosenName = document.getElementById('voice-name');
  const missing = document.getElementById('voice-missing');
  const rate = document.getElementById('voice-rate');

  // A voice's name is in its own language, which `language` says ("ro-RO"): a screen reader reads it so.
  function option(value, text, selected, language = '') {
    const entry = document.createElement('option');
    entry.value = value;
    entry.textContent = text;
    entry.selected = selected;
    if (language) entry.lang = language;
    return entry;
  }

  // The chosen voice's whole name, which a narrow list cuts, and the rate in words for screen readers.
  function showChoice() {
    chosenName.textContent = choice.selectedOptions[0]?.textContent || '';
    const language = choice.selectedOptions[0]?.lang;
    if (language) chosenName.lang = language;
    else chosenName.removeAttribute('lang');
    const shown = Number(rate.value).toLocaleString(NumeraleTexts.language);
    rate.setAttribute('aria-valuetext', NumeraleTexts.text('page.rate').replace('{0}', shown));
  }

  // The voices of the locale's language first, then the app's own, then the others; the app's own first of
  // all where the browser has none of that language.
  function fillVoiceList() {
    const all = voices();
    const appVoice = speaksWithAppVoice();
    const chosen = appVoice ? null : chosenVoice();
    const ofVoice = (voice) => option(voice.voiceURI, `${voice.name} (${voice.lang})`, voice === chosen,
      voice.lang.replace('_', '-'));
    choice.replaceChildren(...all.filter(speaksLocale).map(ofVoice), option(APP_VOICE, NumeraleTexts.text('page.appVoice'), appVoice),
      ...all.filter((voice) => !speaksLocale(voice)).map(ofVoice));
    missing.hidden = all.some(speaksLocale);
    showChoice();
  }

  // Browsers announce their voices as they load them, which may be before the page's host is up: the list
  // follows them only while it is shown (opening the settings fills it anew).
  if (synthesis && synthesis.addEventListener) {
    synthesis.addEventListener('voiceschanged', () => {
      if (dialog.open) fillVoiceList();
    });
  }
  choice.addEventListener('change', () => {
    store(VOICE_KEY, choice.value);
    showChoice();
  });
  rate.addEventListener('input', showChoice);
  rate.addEventListener('change', () => store(RATE_KEY, rate.value));
  document.getElementById('voice-test').addEventListener('click', () => speak(SAMPLE.text, SAMPLE.words));

  globalThis.NumeraleSpeech = {
    initialise(requested) {
      locale = requested;
    },
    speak,
    stop() {
      if (synthesis) synthesis.cancel();
      NumeraleVoice.stop();
    },
    openSettings() {
      rate.value = String(chosenRate());
      fillVoiceList();
      if (!dialog.open) dialog.showModal();
    },
  };
})();
