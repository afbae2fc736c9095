// What the browser tests share: the site served on 127.0.0.1 from a free port or opened from its
// folder, Debian's Chromium driven by playwright-core, one task played through any WebDriver, the
// facts of the core (layout rows, a game's answers), and waits.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { setTimeout as sleep } from 'node:timers/promises';
import { pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { chromium } from 'playwright-core';

export const options = parseArgs({
  options: {
    site: { type: 'string' }, facts: { type: 'string' }, run: { type: 'string' },
    module: { type: 'string' },
  },
  strict: false,
}).values;

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml', '.png': 'image/png', '.woff2': 'font/woff2', '.txt': 'text/plain',
};

// Serves the site (or another `root`) as any static web server would, under a sub-folder, so that
// a path that is not relative fails. `requests` lists every path asked for.
export async function serveSite(folder = '/schule/quadrel/', root = options.site) {
  const requests = [];
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    requests.push(url.pathname);
    let file = null;
    if (url.pathname.startsWith(folder)) {
      file = path.join(root, decodeURIComponent(url.pathname.slice(folder.length)));
      if (existsSync(file) && statSync(file).isDirectory()) file = path.join(file, 'index.html');
    }
    if (file === null || !file.startsWith(root) || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
    createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}${folder}`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// The page opened straight from the site's folder, as from a USB stick.
export const siteFileUrl = () => pathToFileURL(path.join(options.site, 'index.html')).href;

// How the smoke runs open the page: served, and from its folder.
export const openings = [['served', (site) => site.url], ['opened as file://', siteFileUrl]];

// The W3C key actions of pressing and releasing each of `values` in turn, for WebDriver and
// WebDriver BiDi alike.
export const keyActions = (...values) => [{
  type: 'key', id: 'keyboard',
  actions: values.flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]),
}];

// One task played in a browser driven by WebDriver, on a page just opened: the page takes Enter
// and judges a wrong answer. `value` gives an expression's value in the page, `keys` presses keys.
export async function playTaskThroughWebDriver({ value, keys }) {
  const until = async (expression) => {
    for (let tries = 0; !(await value(expression)); ++tries) {
      assert.ok(tries < 200, `never: ${expression}`);
      await sleep(50);
    }
  };
  await until('document.getElementById("window").hasAttribute("data-ready")');
  assert.equal(await value('document.title'), 'Quadrel²');
  assert.equal(await value('document.activeElement.id'), 'AufgabeB');
  await keys('\uE007');  // Enter
  await until('!document.getElementById("EingabeE").readOnly');
  assert.notEqual(await value('document.getElementById("AufgabeL").textContent'), '');
  await keys('1', '?', '\uE007');
  await until('document.getElementById("EingabeE").readOnly');
  assert.equal(await value('document.getElementById("EingabeE").value'), '1');
  assert.equal(await value('document.getElementById("MeldungL").textContent'),
    'Lösung wird als falsch angesehen!');
}

export const chromiumPath = process.env.QUADREL_CHROMIUM ?? '/usr/bin/chromium';
const chromiumArguments = ['--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run', '--disable-quic'];

export function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath, args: chromiumArguments });
}

// A profile of its own on disk, where service workers and installability behave as for a pupil.
export async function launchPersistentChromium() {
  const profile = mkdtempSync(path.join(tmpdir(), 'quadrel-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath, args: chromiumArguments,
  });
  return { context, close: async () => { await context.close(); rmSync(profile, { recursive: true }); } };
}

// The site served and Chromium started before a file's tests, both ended after them.
export function siteInChromium() {
  const shared = {};
  before(async () => {
    shared.site = await serveSite();
    shared.browser = await launchChromium();
  });
  after(async () => {
    await shared.browser?.close();
    await shared.site?.close();
  });
  return shared;
}

function facts(...args) {
  return execFileSync(options.run, [options.facts, ...args], { encoding: 'utf8' });
}
export const layoutRows = () => JSON.parse(facts('rows'));
// The tasks a game from `seed` poses when played by `steps`, with their answers.
export function gameAnswers(seed, ...steps) {
  const lines = facts('play', String(seed), ...steps).trim().split('\n').map((line) => JSON.parse(line));
  return { tasks: lines.slice(0, -1), score: lines.at(-1).score };
}

// The page's seed, which it draws from the browser's random source, made `seed` for the first
// draw; and every tone the page starts, recorded as it starts.
export function fixSeedAndRecordTones(page, seed) {
  return page.addInitScript((value) => {
    const draw = crypto.getRandomValues.bind(crypto);
    let first = true;
    crypto.getRandomValues = (array) => {
      if (!first || !(array instanceof Uint32Array) || array.length !== 2) return draw(array);
      first = false;
      array[0] = Math.floor(value / 2 ** 32);
      array[1] = value % 2 ** 32;
      return array;
    };
    window.tones = [];
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      window.tones.push(this.type);
      return start.apply(this, args);
    };
  }, seed);
}

// The page's two sounds, counted from its tones: a low square one for an error, a sine chime of
// two tones for a recognised result.
export async function sounds(page) {
  const tones = await page.evaluate(() => window.tones);
  return {
    errors: tones.filter((type) => type === 'square').length,
    oks: tones.filter((type) => type === 'sine').length / 2,
  };
}

export async function waitForSounds(page, expected) {
  await page.waitForFunction(({ errors, oks }) => {
    const tones = window.tones;
    return tones.filter((type) => type === 'square').length >= errors &&
      tones.filter((type) => type === 'sine').length / 2 >= oks;
  }, expected);
}
