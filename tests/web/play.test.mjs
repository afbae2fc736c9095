// A whole game in Debian's Chromium with real key events: the start, tasks in both modes, right,
// wrong and intermediate answers, the character filter, the mode switch, the help text and the
// dedication, the closing text and the end, and a fresh game after it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  fixSeedAndRecordTones, gameAnswers, siteInChromium, sounds, waitForSounds,
} from './harness.mjs';

const chromium = siteInChromium();

async function openGame(seed) {
  const page = await chromium.browser.newPage({ viewport: { width: 1280, height: 800 } });
  await fixSeedAndRecordTones(page, seed);
  await page.goto(chromium.site.url);
  await page.waitForSelector('#window[data-ready]');
  return page;
}

// Every control as the pupil meets it, and where the focus and the answer's selection are.
function look(page) {
  return page.evaluate(() => {
    const controls = {};
    for (const element of document.querySelectorAll('#window [data-control]')) {
      controls[element.id] = {
        text: element instanceof HTMLInputElement ? element.value : element.textContent,
        enabled: !element.disabled,
        shown: !element.hidden,
        readOnly: element.readOnly === true,
        isDefault: element.hasAttribute('data-default'),
        colour: getComputedStyle(element).color,
      };
    }
    const field = document.getElementById('EingabeE');
    return {
      controls,
      focus: document.activeElement.id,
      selection: [field.selectionStart, field.selectionEnd],
    };
  });
}

const text = async (page, id) => (await look(page)).controls[id].text;

test('the window opens as the desktop one does, and Enter asks for the first task', async () => {
  const page = await openGame(7);
  assert.equal(await page.title(), 'Quadrel²');
  const { controls, focus } = await look(page);
  const expected = {
    TitelL: 'Quadrel²', PunkteTL: 'Punkte', PunkteZL: '0', LevelL: 'Einstiegsniveau',
    AufgabeB: 'neue Aufgabe?', TestB: 'Teste die Eingabe', EndeB: 'Programm-Ende',
    HilfeB: 'Doku-Text', ModusB: 'Modus: Multiplizieren', resetB: 'Eingabe löschen',
    EingabeE: '', GleichL: '=', VersionL: 'version 2.1\nRovanta vi/mmviii',
    AufgabeL: '', ZwischenL: '', MeldungL: '',
  };
  for (const [id, caption] of Object.entries(expected)) assert.equal(controls[id].text, caption, id);
  assert.equal(focus, 'AufgabeB');
  assert.ok(controls.AufgabeB.isDefault && controls.AufgabeB.enabled);
  assert.ok(!controls.TestB.enabled && !controls.resetB.enabled);
  assert.ok(controls.EingabeE.readOnly);
  for (const id of ['HilfeMemo', 'ExitMemo', 'WidmungsMemo']) assert.ok(!controls[id].shown, id);
  assert.equal(await page.locator('#AufgabeB u').textContent(), 'A');

  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('AufgabeL').textContent !== '');
  const task = await look(page);
  assert.equal(task.controls.ZwischenL.text.startsWith('Multipliziere aus!'), true);
  assert.equal(task.controls.MeldungL.text,
    'Eingabe von ^ für "hoch"; Zahlen immer als erster Faktor');
  assert.equal(task.controls.EingabeE.text, 'Eingabe?');
  assert.equal(task.focus, 'EingabeE');
  assert.deepEqual(task.selection, [0, 'Eingabe?'.length]);
  assert.ok(!task.controls.AufgabeB.enabled && !task.controls.ModusB.enabled);
  assert.ok(task.controls.TestB.enabled && task.controls.TestB.isDefault);
  assert.ok(!task.controls.EingabeE.readOnly && task.controls.resetB.enabled);
  await page.close();
});

test('the answer field keeps what an answer needs and refuses the rest with a beep', async () => {
  const page = await openGame(7);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#EingabeE:not([readonly])');
  const cases = [
    // typed, what the field then holds, error beeps so far
    ['3a', '3a', 0],
    ['?', '3a', 1],
    ['²', '3a^2', 1],  // a superscript digit is written as "^" and its digit
    ['B', '3a^2B', 1],
    [',.', '3a^2B', 3],
  ];
  for (const [typed, value, errors] of cases) {
    await page.keyboard.type(typed);
    await waitForSounds(page, { errors, oks: 0 });
    assert.equal(await page.inputValue('#EingabeE'), value, typed);
    assert.equal((await sounds(page)).errors, errors, typed);
  }
  // Alt with a letter that no enabled button takes types nothing: the beep comes, the text stays.
  await page.keyboard.press('Alt+x');
  await waitForSounds(page, { errors: 4, oks: 0 });
  assert.equal(await page.inputValue('#EingabeE'), '3a^2B');
  // An input method's commit of a superscript digit, as after the dead key "^" and "3".
  const session = await page.context().newCDPSession(page);
  await session.send('Input.imeSetComposition', { text: '³', selectionStart: 1, selectionEnd: 1 });
  await session.send('Input.insertText', { text: '³' });
  await page.waitForFunction(() => document.getElementById('EingabeE').value !== '3a^2B');
  assert.equal(await page.inputValue('#EingabeE'), '3a^2B^3');
  await page.click('#resetB');
  assert.equal(await page.inputValue('#EingabeE'), '');
  assert.equal((await sounds(page)).errors, 4);
  // A paste beyond 10,000 characters is cut there, with one beep.
  await page.click('#EingabeE');
  await session.send('Input.insertText', { text: 'a'.repeat(10_005) });
  await waitForSounds(page, { errors: 5, oks: 0 });
  assert.equal((await page.inputValue('#EingabeE')).length, 10_000);
  await page.close();
});

test('on a touch screen a tap does what a click does, and the keyboard writes as typed', async () => {
  const context = await chromium.browser.newContext({
    viewport: { width: 810, height: 1080 }, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  await page.goto(chromium.site.url);
  await page.waitForSelector('#window[data-ready]');
  await page.tap('#AufgabeB');
  await page.waitForSelector('#EingabeE:not([readonly])');
  const field = await page.evaluate(() => {
    const element = document.getElementById('EingabeE');
    return ['autocapitalize', 'autocorrect', 'spellcheck', 'autocomplete']
      .map((name) => element.getAttribute(name));
  });
  assert.deepEqual(field, ['off', 'off', 'false', 'off']);
  await page.tap('#TitelL');
  await page.waitForSelector('#WidmungsMemo:not([hidden])');
  await page.tap('#WidmungsMemo');
  await page.waitForSelector('#WidmungsMemo[hidden]', { state: 'attached' });
  await context.close();
});

test('a whole game: wrong, intermediate and right answers in both modes, then the end', async () => {
  const seed = 20261231;
  const steps = ['A', 'W', 'M', 'A', 'F', 'M', 'F*'];
  const { tasks, score } = gameAnswers(seed, ...steps);
  const page = await openGame(seed);
  let next = 0;
  let oks = 0;
  let errors = 0;

  const newTask = async (keys) => {
    await page.keyboard.press(keys);
    await page.waitForSelector('#EingabeE:not([readonly])');
    const task = tasks[next++];
    assert.equal(await text(page, 'AufgabeL'), task.task);
    return task;
  };
  const answer = async (typed) => {
    await page.keyboard.type(typed);
    await page.keyboard.press('Enter');
  };
  const verdict = async (message, expectedErrors, expectedOks) => {
    await waitForSounds(page, { errors: expectedErrors, oks: expectedOks });
    assert.equal(await text(page, 'MeldungL'), message);
  };

  // A wrong answer: the solution is shown, the buttons open again.
  let task = await newTask('Enter');
  await answer('1');
  await verdict('Lösung wird als falsch angesehen!', ++errors, oks);
  assert.equal(await text(page, 'ZwischenL'), `= ${task.final}`);
  let state = await look(page);
  assert.equal(state.controls.MeldungL.colour, 'rgb(255, 0, 0)');
  assert.ok(state.controls.AufgabeB.enabled && state.controls.ModusB.enabled);
  assert.ok(state.controls.AufgabeB.isDefault && state.controls.EingabeE.readOnly);
  assert.equal(state.focus, 'EingabeE');

  // The mode button, by Alt+M, then a task to factorise.
  await page.keyboard.press('Alt+m');
  await page.waitForFunction(() =>
    document.getElementById('ModusB').textContent === 'Modus: Faktorisieren');
  task = await newTask('Alt+a');
  assert.ok((await text(page, 'ZwischenL')).startsWith('Faktorisiere so weit wie sinnvoll!'));
  await answer(task.final);
  await verdict('Lösung wurde als richtig erkannt!', errors, ++oks);
  assert.equal((await look(page)).controls.MeldungL.colour, 'rgb(62, 224, 0)');
  assert.notEqual(await text(page, 'PunkteZL'), '0');

  // Back to multiplying, then right answers until the game is over.
  await page.keyboard.press('Alt+m');
  await page.waitForFunction(() =>
    document.getElementById('ModusB').textContent !== 'Modus: Faktorisieren');
  // The first task with a prefactor is answered with its intermediate result first, which
  // changes neither the score nor the draws that follow.
  let intermediates = 0;
  while (next < tasks.length) {
    task = await newTask('Enter');
    if (task.intermediate !== null && intermediates++ === 0) {
      assert.ok((await text(page, 'ZwischenL')).endsWith(' (Zwischenergebnis-Eingabe ist erlaubt)'));
      await answer(task.intermediate);
      await verdict('Zwischenergebnis o.k., bitte weiter...!', errors, ++oks);
      state = await look(page);
      assert.equal(state.controls.MeldungL.colour, 'rgb(0, 255, 0)');
      assert.ok(state.controls.ZwischenL.text.startsWith('= '));
      assert.ok(!state.controls.EingabeE.readOnly && state.controls.TestB.enabled);
      assert.equal(state.controls.EingabeE.text, 'Eingabe?');
      assert.equal(state.focus, 'EingabeE');
    }
    await answer(task.final);
    await verdict('Lösung wurde als richtig erkannt!', errors, ++oks);
  }
  assert.ok(intermediates > 0, 'no task of the game had an intermediate result');
  state = await look(page);
  assert.equal(state.controls.PunkteZL.text, String(score));
  assert.equal(state.controls.LevelL.text, 'Niveau: undefiniert');
  assert.ok(state.controls.ExitMemo.shown);
  assert.ok(state.controls.ExitMemo.text.includes('Du hast mich geschafft! Ich kann nicht mehr!'));
  assert.ok(!state.controls.AufgabeB.enabled && !state.controls.TestB.enabled);
  assert.ok(state.controls.EndeB.isDefault);

  // Enter after the closing text ends the game; the page offers a fresh one.
  await page.keyboard.press('Enter');
  await page.waitForSelector('#Beendet:not([hidden])');
  assert.equal(await page.textContent('#BeendetL'), 'Quadrel wurde beendet.');
  assert.ok(await page.isHidden('#window'));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'NeuStartenB');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#window[data-ready]');
  state = await look(page);
  assert.equal(state.controls.PunkteZL.text, '0');
  assert.equal(state.controls.LevelL.text, 'Einstiegsniveau');
  assert.ok(!state.controls.ExitMemo.shown && state.focus === 'AufgabeB');
  await page.close();
});

test('Esc in the answer field ends the game; Programm-Ende does too', async () => {
  const page = await openGame(3);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#EingabeE:not([readonly])');
  await page.keyboard.press('Escape');
  await page.waitForSelector('#Beendet:not([hidden])');
  await page.click('#NeuStartenB');
  await page.waitForSelector('#window[data-ready]');
  await page.click('#EndeB');
  await page.waitForSelector('#Beendet:not([hidden])');
  await page.close();
});

test('help text and dedication come and go, and the focus and selection come back', async () => {
  const page = await openGame(5);
  await page.keyboard.press('Enter');
  await page.waitForSelector('#EingabeE:not([readonly])');
  await page.keyboard.press('Alt+d');
  await page.waitForSelector('#HilfeMemo:not([hidden])');
  let state = await look(page);
  assert.equal(state.controls.HilfeB.text, 'Hilfetext ausblenden');
  assert.equal(state.controls.HilfeMemo.text.includes('*** Textende ***'), true);
  assert.equal(await page.locator('#HilfeMemo > div').count(), 202);
  assert.equal(state.focus, 'EingabeE');
  // A click into the help text hides it and hands the focus back with the placeholder selected.
  await page.click('#HilfeMemo', { position: { x: 100, y: 100 } });
  await page.waitForSelector('#HilfeMemo[hidden]', { state: 'attached' });
  state = await look(page);
  assert.equal(state.controls.HilfeB.text, 'Hilfetext');
  assert.equal(state.focus, 'EingabeE');
  assert.deepEqual(state.selection, [0, 'Eingabe?'.length]);
  await page.keyboard.type('a');
  assert.equal(await page.inputValue('#EingabeE'), 'a');

  await page.click('#TitelL');
  await page.waitForSelector('#WidmungsMemo:not([hidden])');
  assert.equal(await page.locator('#WidmungsMemo > div').nth(1).textContent(), 'W i d m u n g');
  await page.click('#TitelL');
  await page.waitForSelector('#WidmungsMemo[hidden]', { state: 'attached' });
  await page.close();
});

test('Tab goes round the enabled controls in the window\'s order', async () => {
  const page = await openGame(5);
  const order = [];
  for (let i = 0; i < 6; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  // TestB and resetB are disabled before the first task; the text boxes are hidden.
  assert.deepEqual(order, ['EingabeE', 'EndeB', 'HilfeB', 'ModusB', 'AufgabeB', 'EingabeE']);
  await page.keyboard.press('Shift+Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'AufgabeB');
  await page.close();
});
