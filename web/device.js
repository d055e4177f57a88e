'use strict';

// The device as the app sees it: the screen kept awake by a wake lock while the app wants it, and the
// microphone permission, kept up to date so that the app can ask for its state every frame without waiting.
(() => {
  const MICROPHONE = 'android.permission.RECORD_AUDIO';
  const granted = new Set();
  let wantAwake = false;
  let lock = null;

  async function holdWakeLock() {
    if (!wantAwake || lock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
    try {
      lock = await navigator.wakeLock.request('screen');
      lock.addEventListener('release', () => {
        lock = null;
      });
    } catch (refused) {
      // A refused lock (a headless browser, a battery saver) leaves the device's own setting: not an error.
      lock = null;
    }
  }

  document.addEventListener('visibilitychange', () => holdWakeLock());

  function remember(permission, state) {
    if (state === 'granted') granted.add(permission);
    else granted.delete(permission);
  }

  // A browser without the query (or one that refuses it) answers nothing: the permission counts as not given.
  if (navigator.permissions && navigator.permissions.query) {
    navigator.permissions.query({name: 'microphone'}).then((status) => {
      remember(MICROPHONE, status.state);
      status.onchange = () => remember(MICROPHONE, status.state);
    }).catch(() => {});
  }

  globalThis.NumeraleDevice = {
    keepScreenAwake(awake) {
      wantAwake = awake;
      if (awake) {
        holdWakeLock();
      } else if (lock) {
        lock.release().catch(() => {});
        lock = null;
      }
    },
    hasPermission(permission) {
      return granted.has(permission);
    },
    requestPermission(permission) {
      if (permission !== MICROPHONE || !navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) return;
      navigator.mediaDevices.getUserMedia({audio: true}).then((stream) => {
        for (const track of stream.getTracks()) track.stop();
        granted.add(permission);
      }).catch(() => {
        // Refused, or no microphone: the app keeps asking the learner.
      });
    },
  };
})();
