// The site as an installed web app: installable, every file of the version cached by the
// service worker, and after the first visit the game plays with the network off; meanwhile no
// request leaves the page's origin and the page's security policy is never violated. Opened
// straight from its folder, as from a USB stick, it plays without any server.
import assert from 'node:assert/strict';
import {
  appendFileSync, cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  fixSeedAndRecordTones, launchPersistentChromium, options, serveSite, siteFileUrl, waitForSounds,
} from './harness.mjs';

let site;
let browser;
before(async () => {
  site = await serveSite();
  browser = await launchPersistentChromium();
});
after(async () => {
  await browser?.close();
  await site?.close();
});

// Asks for a task, answers it wrongly, and waits for the verdict and its sound.
async function playWrongAnswer(page) {
  await page.keyboard.press('Enter');
  await page.waitForSelector('#EingabeE:not([readonly])');
  await page.keyboard.type('1');
  await page.keyboard.press('Enter');
  await waitForSounds(page, { errors: 1, oks: 0 });
  assert.equal(await page.textContent('#MeldungL'), 'Lösung wird als falsch angesehen!');
}

test('after the first visit the game opens and judges an answer offline', async () => {
  const page = browser.context.pages()[0] ?? await browser.context.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.addInitScript(() => {
    window.violations = [];
    document.addEventListener('securitypolicyviolation', (event) => window.violations.push(event.violatedDirective));
  });
  await fixSeedAndRecordTones(page, 4);
  await page.goto(site.url);
  await page.waitForSelector('#window[data-ready]');
  await page.evaluate(() => navigator.serviceWorker.ready);

  const session = await browser.context.newCDPSession(page);
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);

  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names[0]);
    return { names, files: (await cache.keys()).map((request) => new URL(request.url).pathname) };
  });
  assert.equal(cached.names.length, 1);
  // Every file of the site but the fonts' licences, which the page never loads, and the service
  // worker, which the browser keeps itself.
  const files = readdirSync(options.site, { recursive: true })
    .filter((file) => statSync(path.join(options.site, file)).isFile() &&
      !file.includes('LICENCE') && file !== 'sw.js');
  assert.ok(files.includes('quadrel-module.js') && files.includes('fonts/DejaVuSans.woff2'));
  for (const file of files) assert.ok(cached.files.includes(new URL(file, site.url).pathname), file);

  await browser.context.setOffline(true);
  await page.reload();
  await page.waitForSelector('#window[data-ready]');
  await playWrongAnswer(page);
  await browser.context.setOffline(false);

  const origin = new URL(site.url).origin;
  assert.deepEqual(requests.filter((url) => new URL(url).origin !== origin), []);
  assert.deepEqual(await page.evaluate(() => window.violations), []);
  await page.close();
});

test('opened from its folder as file://, the page loads the module and its fonts and plays', async () => {
  const page = await browser.context.newPage();
  await fixSeedAndRecordTones(page, 4);
  await page.goto(siteFileUrl());
  await page.waitForSelector('#window[data-ready]');
  await playWrongAnswer(page);
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((face) => face.status);
  });
  assert.ok(faces.includes('loaded') && !faces.includes('error'), faces.join(' '));
  await page.close();
});

test('a new version of the site replaces the cached one as a whole', async () => {
  // A copy of the site whose next version differs in its style sheet, as a new build's would.
  const folder = mkdtempSync(path.join(tmpdir(), 'quadrel-site-'));
  cpSync(options.site, folder, { recursive: true });
  const copy = await serveSite('/neu/', folder);
  try {
    const cachedText = async (target, file) => target.evaluate(async (name) => {
      const names = await caches.keys();
      const response = await (await caches.open(names[0])).match(new URL(name, location.href));
      return { names, text: await response.text() };
    }, file);
    let page = await browser.context.newPage();
    await page.goto(copy.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const first = await cachedText(page, 'quadrel.css');
    await page.close();

    appendFileSync(path.join(folder, 'quadrel.css'), '\n/* next version */\n');
    const worker = path.join(folder, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/^const version = "/, 'const version = "next-'));
    page = await browser.context.newPage();
    await page.goto(copy.url);
    await page.evaluate(() => navigator.serviceWorker.getRegistration()
      .then((registration) => registration.update()));
    // The new version takes over once no page of the old one is open any more: until then each
    // visit is served by the old one, whole.
    let next;
    for (let visit = 0; ; ++visit) {
      next = await cachedText(page, 'quadrel.css');
      if (!next.names.includes(first.names[0])) break;
      assert.equal(next.text, first.text);
      assert.ok(visit < 100, `the old version stays: ${next.names}`);
      await page.close();
      await new Promise((resolve) => setTimeout(resolve, 50));
      page = await browser.context.newPage();
      await page.goto(copy.url);
    }
    assert.equal(first.names.length, 1);
    assert.equal(next.names.length, 1);
    assert.notEqual(next.names[0], first.names[0]);
    assert.ok(next.text.endsWith('/* next version */\n') && !first.text.includes('next version'));
    await page.close();
  } finally {
    await copy.close();
    rmSync(folder, { recursive: true });
  }
});
