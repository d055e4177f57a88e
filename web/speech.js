'use strict';

// The app's voice: the browser's speech synthesis, with the locale the app asks for on every utterance (some
// phones speak Romanian with an English voice otherwise) and the voice and rate the learner chose in the voice
// settings, which this host keeps as a device would keep its own. Voices may arrive late: the list follows
// them. Without speech synthesis, or without a voice, speaking does nothing and says nothing.
(() => {
  const VOICE_KEY = 'host.voice';
  const RATE_KEY = 'host.rate';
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

  function speak(text) {
    if (!synthesis || typeof SpeechSynthesisUtterance === 'undefined') return;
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

  // The chosen voice's whole name, which a narrow list cuts, and the rate in words for screen readers.
  function showChoice() {
    chosenName.textContent = choice.selectedOptions[0]?.textContent || '';
    rate.setAttribute('aria-valuetext', `viteza ${Number(rate.value).toLocaleString('ro-RO')}`);
  }

  function fillVoiceList() {
    const all = voices();
    const chosen = chosenVoice();
    choice.replaceChildren();
    const ordered = [...all.filter(speaksLocale), ...all.filter((voice) => !speaksLocale(voice))];
    for (const voice of ordered) {
      const option = document.createElement('option');
      option.value = voice.voiceURI;
      option.textContent = `${voice.name} (${voice.lang})`;
      option.selected = chosen !== null && voice.voiceURI === chosen.voiceURI;
      choice.appendChild(option);
    }
    choice.disabled = ordered.length === 0;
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
  document.getElementById('voice-test').addEventListener('click', () => speak('Bună ziua! Douăzeci și unu.'));

  globalThis.NumeraleSpeech = {
    initialise(requested) {
      locale = requested;
    },
    speak,
    stop() {
      if (synthesis) synthesis.cancel();
    },
    openSettings() {
      rate.value = String(chosenRate());
      fillVoiceList();
      if (!dialog.open) dialog.showModal();
    },
  };
})();
