// Under prefers-contrast: more every enabled control's text stands at least 4.5 : 1 against what
// lies behind it, in each state of a task; otherwise the window keeps its classic colours.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fixSeedAndRecordTones, siteInChromium, waitForSounds } from './harness.mjs';

const chromium = siteInChromium();

// The contrast of every shown, enabled control's text with its background: the first opaque
// background among it and its ancestors.
function contrasts(page) {
  return page.evaluate(() => {
    const channels = (colour) => colour.match(/[\d.]+/g).map(Number);
    const luminance = ([r, g, b]) => {
      const linear = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
      return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const background = (element) => {
      for (let at = element; at !== null; at = at.parentElement) {
        const colour = channels(getComputedStyle(at).backgroundColor);
        if (colour.length === 3 || colour[3] === 1) return colour.slice(0, 3);
      }
      return [255, 255, 255];
    };
    const results = {};
    for (const element of document.querySelectorAll('#window [data-control]')) {
      if (element.hidden || element.disabled || element.textContent + (element.value ?? '') === '') continue;
      const fore = luminance(channels(getComputedStyle(element).color));
      const back = luminance(background(element));
      results[element.id] = (Math.max(fore, back) + 0.05) / (Math.min(fore, back) + 0.05);
    }
    return results;
  });
}

async function checkAll(page, state) {
  for (const [id, ratio] of Object.entries(await contrasts(page))) {
    assert.ok(ratio >= 4.5, `${state}: ${id} at ${ratio.toFixed(2)} : 1`);
  }
}

// A request for more contrast, and a contrast theme of Windows, which forces its own colours.
for (const media of [{ contrast: 'more' }, { forcedColors: 'active' }]) {
  test(`every enabled control's text meets 4.5 : 1 under ${JSON.stringify(media)}`, async () => {
    const page = await chromium.browser.newPage();
    await fixSeedAndRecordTones(page, 11);
    await page.emulateMedia(media);
    await page.goto(chromium.site.url);
    await page.waitForSelector('#window[data-ready]');
    await checkAll(page, 'start');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#EingabeE:not([readonly])');
    await checkAll(page, 'task');
    await page.keyboard.type('1');
    await page.keyboard.press('Enter');
    await waitForSounds(page, { errors: 1, oks: 0 });
    await checkAll(page, 'wrong answer');
    await page.keyboard.press('Alt+d');
    await page.click('#TitelL');
    await page.waitForSelector('#WidmungsMemo:not([hidden])');
    await checkAll(page, 'help text and dedication');
    await page.close();
  });
}

test('without a request for contrast the window keeps its classic colours', async () => {
  const page = await chromium.browser.newPage();
  await page.emulateMedia({ contrast: 'no-preference' });
  await page.goto(chromium.site.url);
  await page.waitForSelector('#window[data-ready]');
  const colours = await page.evaluate(() => Object.fromEntries(['TitelL', 'LevelL', 'window'].map(
    (id) => [id, [getComputedStyle(document.getElementById(id)).color,
      getComputedStyle(document.getElementById(id)).backgroundColor]])));
  assert.equal(colours.TitelL[0], 'rgb(0, 0, 255)');
  assert.deepEqual(colours.LevelL, ['rgb(192, 192, 192)', 'rgb(0, 0, 128)']);
  assert.equal(colours.window[1], 'rgb(255, 128, 0)');
  await page.close();
});
