// The page's side of the browser edition: it loads the module, gives it the window operations
// on the page's controls, and hands it the pupil's clicks and keys as the desktop window does.
// Every rule of the game runs in the module; this script only shows and forwards.

const runPage = () => {
  'use strict';

  const frame = document.getElementById('frame');
  const windowElement = document.getElementById('window');
  const ended = document.getElementById('Beendet');
  const restart = document.getElementById('NeuStartenB');
  const ansage = document.getElementById('Ansage');
  // The window as the page first shows it, for a fresh game after the end.
  const pristine = windowElement.cloneNode(true);
  const utf8 = new TextDecoder();

  let controls = [];
  let exports = null;
  let field = null;
  // Where the focus was when each text box was shown, and the answer field as it was then.
  const focusWhenShown = new Map();

  const numberOf = (element) => Number(element.dataset.control);
  const isMemo = (element) => element.classList.contains('memo');
  const isButton = (element) => element instanceof HTMLButtonElement;
  const usable = (element) => element !== null && !element.hidden && !element.disabled;
  const buttons = () => controls.filter(isButton);

  function bindControls() {
    controls = [];
    for (const element of windowElement.querySelectorAll('[data-control]')) {
      controls[numberOf(element)] = element;
    }
    field = windowElement.querySelector('input');
  }

  function text(pointer, length) {
    return utf8.decode(new Uint8Array(exports.memory.buffer, pointer, length));
  }

  // A caption's "&" marks its accelerator letter, shown underlined.
  function setCaption(button, caption) {
    const mark = caption.indexOf('&');
    if (mark < 0 || mark + 1 >= caption.length) {
      button.textContent = caption;
      return;
    }
    const letter = document.createElement('u');
    letter.textContent = caption[mark + 1];
    button.replaceChildren(caption.slice(0, mark), letter, caption.slice(mark + 2));
  }

  const acceleratorOf = (button) => button.querySelector('u')?.textContent.toLowerCase();

  function setLines(memo, lines) {
    memo.replaceChildren(...lines.split('\n').map((line) => {
      const element = document.createElement('div');
      element.textContent = line;
      return element;
    }));
  }

  function defaultButton() {
    return buttons().find((button) => button.hasAttribute('data-default') && usable(button)) ?? null;
  }

  function press(button) {
    if (usable(button)) button.click();
  }

  function focusControl(element) {
    element.focus({ preventScroll: true });
  }

  function noteFocusWhenShown(memo) {
    const focus = document.activeElement;
    const remembered = focusWhenShown.get(focus);
    if (remembered !== undefined) {
      focusWhenShown.set(memo, remembered);
    } else if (windowElement.contains(focus) && focus !== windowElement) {
      focusWhenShown.set(memo, {
        element: focus,
        value: field.value,
        start: field.selectionStart,
        end: field.selectionEnd,
        direction: field.selectionDirection,
      });
    } else {
      focusWhenShown.delete(memo);
    }
  }

  // The focus of a text box that goes back where it was when the box was shown: the answer field
  // with its selection, so that a selected placeholder is still replaced by the next key.
  function returnFocusFrom(memo) {
    const left = focusWhenShown.get(memo);
    // The answer field is made anew as it opens; a focus left in it goes back to it.
    const element = left?.element.isConnected === false ? field : left?.element;
    const back = element !== undefined && usable(element) ? element : defaultButton();
    if (back === null) return;
    focusControl(back);
    if (back === field && left !== undefined && left.value === field.value) {
      field.setSelectionRange(left.start, left.end, left.direction);
    }
  }

  let audio = null;
  // The two system sounds as tones: a rising chime for a recognised result, a low buzz for a
  // wrong answer or a refused character.
  function beep(error) {
    audio ??= new AudioContext();
    if (audio.state === 'suspended') audio.resume();
    const now = audio.currentTime;
    const tones = error ? [[196, 0, 0.22]] : [[660, 0, 0.1], [880, 0.1, 0.16]];
    for (const [frequency, start, length] of tones) {
      const oscillator = audio.createOscillator();
      const gain = audio.createGain();
      oscillator.type = error ? 'square' : 'sine';
      oscillator.frequency.value = frequency;
      gain.gain.setValueAtTime(0.12, now + start);
      gain.gain.exponentialRampToValueAtTime(0.001, now + start + length);
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start(now + start);
      oscillator.stop(now + start + length);
    }
  }

  // One new paragraph per message: screen readers read each addition to the live region, and
  // the lines of one message, added one by one, would come in any order.
  function announce(message) {
    const paragraph = document.createElement('p');
    paragraph.textContent = message.replaceAll('\n', ' ');
    ansage.replaceChildren(paragraph);
  }

  const colour = (rgb) => `#${rgb.toString(16).padStart(6, '0')}`;

  const page = {
    ShowText(control, pointer, length) {
      const element = controls[control];
      const shown = text(pointer, length);
      if (element === field) {
        field.value = shown;
        // Written by the program as by typing: the field's change event follows.
        exports.Event(control);
      } else if (isMemo(element)) {
        setLines(element, shown);
      } else if (isButton(element)) {
        setCaption(element, shown);
      } else {
        element.textContent = shown.replaceAll('\r', '\n');
      }
    },
    InputText(buffer, capacity) {
      const value = field.value;
      const length = Math.min(value.length, capacity);
      const units = new Uint16Array(exports.memory.buffer, buffer, length);
      for (let i = 0; i < length; ++i) units[i] = value.charCodeAt(i);
      return length;
    },
    KeepInput(units) {
      const caret = Math.min(field.selectionStart ?? units, units);
      field.value = field.value.slice(0, units);
      field.setSelectionRange(caret, caret);
    },
    SetFontColour(control, rgb, contrastRgb) {
      controls[control].style.setProperty('--fg', colour(rgb));
      controls[control].style.setProperty('--fg-contrast', colour(contrastRgb));
    },
    EnableControl(control, enabled) {
      const element = controls[control];
      const hadFocus = document.activeElement === element;
      element.disabled = !enabled;
      // As on the desktop, the focus of a control that closes goes to Enter's button, or else
      // along the tab order; never to the page.
      if (hadFocus && !enabled) {
        const next = defaultButton() ?? nextInTabOrder(element, 1);
        if (next !== null) focusControl(next);
      }
    },
    MarkDefault(control, isDefault) {
      controls[control].toggleAttribute('data-default', isDefault);
    },
    MakeReadOnly(control, readOnly) {
      // Orca keeps the read-only state of a field as it first saw it (it hears of no change),
      // and would call the opened field read-only: the field opens as a new element.
      if (controls[control] === field && field.readOnly && !readOnly) {
        const fresh = field.cloneNode();
        fresh.value = field.value;
        fresh.readOnly = false;
        field.replaceWith(fresh);
        field = fresh;
        controls[control] = fresh;
        return;
      }
      controls[control].readOnly = readOnly;
    },
    SetShown(control, shown) {
      const element = controls[control];
      if (isMemo(element) && shown && element.hidden) noteFocusWhenShown(element);
      const focusGoesWithIt = !shown && element.contains(document.activeElement);
      element.hidden = !shown;
      if (focusGoesWithIt) returnFocusFrom(element);
    },
    MoveFocus(control) {
      focusControl(controls[control]);
    },
    SelectWholeText(control) {
      controls[control].select();
    },
    SoundBeep(error) {
      beep(error);
    },
    Announce(pointer, length) {
      announce(text(pointer, length));
    },
    FocusedControl() {
      const focus = document.activeElement;
      return windowElement.contains(focus) && focus.dataset.control !== undefined
        ? numberOf(focus) : -1;
    },
    EndGame() {
      windowElement.removeAttribute('data-ready');
      frame.hidden = true;
      ended.hidden = false;
      restart.focus();
    },
  };

  // The module needs a clock from its system interface, and nothing else of it.
  const system = {
    clock_time_get(id, precision, result) {
      const nanoseconds = BigInt(Math.round((performance.timeOrigin + performance.now()) * 1e6));
      new DataView(exports.memory.buffer).setBigUint64(result, nanoseconds, true);
      return 0;
    },
  };

  function start() {
    const [high, low] = crypto.getRandomValues(new Uint32Array(2));
    exports.Start(high, low);
    windowElement.setAttribute('data-ready', '');
    const first = defaultButton();
    if (first !== null) focusControl(first);
    // The page may have given the focus before the game could hear of it.
    if (windowElement.contains(document.activeElement)) onFocusIn();
  }

  // Typed by a key or committed by an input method: a superscript digit becomes "^" and the
  // digit, as the desktop's field writes it.
  function writePowerSigns(typed) {
    if (typed.length > exports.TypedCapacity()) return;
    const buffer = new Uint16Array(exports.memory.buffer, exports.TypedBuffer(), typed.length);
    for (let i = 0; i < typed.length; ++i) buffer[i] = typed.charCodeAt(i);
    const length = exports.WithPowerSigns(typed.length);
    const written = String.fromCharCode(
      ...new Uint16Array(exports.memory.buffer, exports.TypedBuffer(), length));
    if (written === typed) return;
    const end = field.selectionEnd;
    const begin = end - typed.length;
    if (begin < 0 || field.value.slice(begin, end) !== typed) return;
    if (field.value.length - typed.length + written.length > field.maxLength) {
      field.setRangeText('', begin, end, 'end');
      beep(true);
    } else {
      field.setRangeText(written, begin, end, 'end');
    }
  }

  // Text beyond the field's length is cut by the browser before the field takes it; the cut is
  // refused once, like a refused character.
  function onBeforeInput(event) {
    if (event.target !== field || field.readOnly || !event.inputType.startsWith('insert')) return;
    const incoming = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    const kept = field.value.length - (field.selectionEnd - field.selectionStart);
    if (kept + incoming.length > field.maxLength) beep(true);
  }

  function onInput(event) {
    if (event.target !== field || event.isComposing) return;
    if (event.inputType === 'insertText' && event.data) writePowerSigns(event.data);
    exports.Event(numberOf(field));
  }

  function onCompositionEnd(event) {
    if (event.target !== field || field.readOnly) return;
    if (event.data) writePowerSigns(event.data);
    exports.Event(numberOf(field));
  }

  function onClick(event) {
    const element = event.target.closest('[data-control]');
    if (element === null || exports === null) return;
    if (isButton(element)) {
      exports.Event(numberOf(element));
    } else if (element.id === 'TitelL' || element.id === 'WidmungsMemo') {
      exports.Event(numberOf(element));
    } else if (element.id === 'HilfeMemo') {
      // A click on the scroll bar is no click into the text.
      if (event.target === element && event.offsetX >= element.clientWidth) return;
      exports.Event(numberOf(element));
    }
  }

  // Tab moves in the window's own order and wraps within it; disabled and hidden controls are
  // passed over.
  function nextInTabOrder(from, step) {
    const order = controls.filter((element) => element.tabIndex > 0 &&
      (usable(element) || element === from)).sort((a, b) => a.tabIndex - b.tabIndex);
    if (order.length === 0 || (order.length === 1 && order[0] === from)) return null;
    let index = order.indexOf(from);
    if (index < 0) index = step > 0 ? -1 : 0;
    return order[(index + step + order.length) % order.length];
  }

  function moveTab(step) {
    const next = nextInTabOrder(document.activeElement, step);
    if (next === null) return;
    focusControl(next);
    if (next === field) field.select();
  }

  function letterOf(event) {
    if (/^[a-z0-9]$/i.test(event.key)) return event.key.toLowerCase();
    const code = /^(?:Key|Digit)(.)$/.exec(event.code);
    return code === null ? null : code[1].toLowerCase();
  }

  function onKey(event) {
    if (exports === null || frame.hidden || event.isComposing) return;
    const focus = document.activeElement;
    if (focus !== document.body && !windowElement.contains(focus)) return;
    const plain = !event.altKey && !event.ctrlKey && !event.metaKey;
    if (event.key === 'Enter' && plain) {
      event.preventDefault();
      // In a text box Enter stays in the box.
      if (isMemo(focus)) return;
      press(isButton(focus) ? focus : defaultButton());
    } else if (event.key === 'Escape') {
      event.preventDefault();
      if (isButton(focus) || focus === field) press(document.getElementById('EndeB'));
    } else if (event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey) {
      event.preventDefault();
      moveTab(event.shiftKey ? -1 : 1);
    } else if (event.altKey && !event.ctrlKey && !event.metaKey &&
               !event.getModifierState('AltGraph')) {
      // Alt with a button's letter presses it; with any other letter it types nothing.
      const letter = letterOf(event);
      const button = buttons().find((candidate) =>
        usable(candidate) && acceleratorOf(candidate) === letter);
      if (button !== undefined) {
        event.preventDefault();
        press(button);
      } else if (event.key.length === 1 || letter !== null) {
        event.preventDefault();
        beep(true);
      }
    }
  }

  let activated = false;
  function onFocusIn() {
    if (activated || exports === null) return;
    activated = true;
    exports.Activate();
  }

  restart.addEventListener('click', () => {
    windowElement.replaceChildren(...pristine.cloneNode(true).childNodes);
    bindControls();
    focusWhenShown.clear();
    ended.hidden = true;
    frame.hidden = false;
    activated = false;
    start();
  });

  windowElement.addEventListener('click', onClick);
  windowElement.addEventListener('beforeinput', onBeforeInput);
  windowElement.addEventListener('input', onInput);
  windowElement.addEventListener('compositionend', onCompositionEnd);
  windowElement.addEventListener('focusin', onFocusIn);
  document.addEventListener('keydown', onKey, true);

  bindControls();
  const imports = { page, wasi_snapshot_preview1: system };

  function loadModule() {
    // quadrel-module.js holds the module's bytes as the characters of a string.
    const bytes = new Uint8Array(quadrelModule.length);
    for (let index = 0; index < bytes.length; ++index) {
      bytes[index] = quadrelModule.charCodeAt(index);
    }
    WebAssembly.instantiate(bytes, imports).then(({ instance }) => {
      exports = instance.exports;
      exports._initialize();
      start();
    });
  }

  // The page holds the window as it starts, so its first frame need not wait for the module.
  requestAnimationFrame(() => setTimeout(() => {
    if (typeof quadrelModule === 'string') {
      loadModule();
    } else {
      document.querySelector('script[src="quadrel-module.js"]')
        .addEventListener('load', loadModule);
    }
  }));

  if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
};

// Loaded async, this script may run before the page is parsed.
if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', runPage);
else runPage();
