// What a screen reader finds in Chromium's accessibility tree: the controls' names and
// descriptions, and a polite live region that says what the desktop program announces.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fixSeedAndRecordTones, gameAnswers, siteInChromium, waitForSounds } from './harness.mjs';

const chromium = siteInChromium();

async function tree(session) {
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  const value = (node, key) => node[key]?.value ?? '';
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: value(node, 'role'), name: value(node, 'name'), description: value(node, 'description'),
    live: property(node, 'live'), focused: property(node, 'focused') === true,
  }));
}

// A line as it is read: ending in a mark, so that it ends with a pause.
const sentence = (line) => (/[.,:;!?]$/.test(line) ? line : `${line}.`);

// The last announcement, compared with its lines joined as they are read.
const spoken = (page) => page.evaluate(() => document.getElementById('Ansage').textContent);
const lines = (...parts) => parts.join(' ');

test('controls carry the names and descriptions the desktop gives them', async () => {
  const page = await chromium.browser.newPage();
  await page.goto(chromium.site.url);
  await page.waitForSelector('#window[data-ready]');
  const session = await page.context().newCDPSession(page);
  const nodes = await tree(session);
  const find = (role, name) => nodes.find((node) => node.role === role && node.name === name);
  for (const name of ['neue Aufgabe?', 'Teste die Eingabe', 'Programm-Ende', 'Doku-Text',
    'Modus: Multiplizieren', 'Eingabe löschen']) {
    assert.ok(find('button', name), name);
  }
  assert.ok(find('button', 'neue Aufgabe?').focused);
  const field = find('textbox', 'Eingabe');
  assert.equal(field.description, 'Eingabe von ^ für "hoch"; Zahlen immer als erster Faktor');
  const region = nodes.find((node) => node.role === 'status');
  assert.equal(region.live, 'polite');
  // The window's first focus tells the score and the level, which only labels show.
  assert.equal(await spoken(page), lines('Punkte 0.', 'Einstiegsniveau.'));

  await page.keyboard.press('Alt+d');
  await page.waitForSelector('#HilfeMemo:not([hidden])');
  assert.ok((await tree(session)).some((node) => node.role === 'textbox' && node.name === 'Hilfetext'));
  assert.equal(await spoken(page), lines('Hilfetext.', 'Quadrel (Rovanta v / mim - vi / mmviii).'));
  await page.keyboard.press('Alt+h');
  await page.waitForSelector('#HilfeMemo[hidden]', { state: 'attached' });
  // The focus stayed on "neue Aufgabe?" all along: the pupil is told where it is.
  assert.equal(await spoken(page), lines('Hilfetext ausgeblendet.', 'Fokus: neue Aufgabe?'));
  await page.close();
});

// How to write an answer, said with the first task of a game.
const hint = 'Eingabe von Dach für hoch. Zahlen immer als erster Faktor.';

test('the live region says the task, the verdict, the solution and the score as they come', async () => {
  const seed = 99;
  const { tasks } = gameAnswers(seed, 'A', 'W', 'A', 'F');
  const page = await chromium.browser.newPage();
  await fixSeedAndRecordTones(page, seed);
  await page.goto(chromium.site.url);
  await page.waitForSelector('#window[data-ready]');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#EingabeE:not([readonly])');
  const instruction = await page.textContent('#ZwischenL');
  assert.equal(await spoken(page), lines(sentence(instruction), sentence(tasks[0].spokenTask), hint));
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  await waitForSounds(page, { errors: 1, oks: 0 });
  assert.equal(await spoken(page), lines(
    'Lösung wird als falsch angesehen!', 'Deine Eingabe: 1.', `gleich ${tasks[0].spokenFinal}.`,
    'Punkte: 0.',
  ));
  await page.keyboard.press('Enter');
  await page.waitForSelector('#EingabeE:not([readonly])');
  // The hint went with the first task.
  const nextInstruction = await page.textContent('#ZwischenL');
  assert.equal(await spoken(page), lines(sentence(nextInstruction), sentence(tasks[1].spokenTask)));
  await page.keyboard.type(tasks[1].final);
  await page.keyboard.press('Enter');
  await waitForSounds(page, { errors: 1, oks: 1 });
  const score = await page.textContent('#PunkteZL');
  const said = await spoken(page);
  assert.ok(said.startsWith(`Lösung wurde als richtig erkannt! gleich ${tasks[1].spokenFinal}. `), said);
  assert.ok(said.endsWith(` Punkte: ${score}.`) || said.includes(` Punkte: ${score}. `), said);
  await page.close();
});
