// The window on screens from a phone to 4K: every control where its layout row puts it, at the
// largest factor at which the whole window fits, centred, in the shipped fonts, never with a
// scroll bar; and the stacking of the text boxes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { layoutRows, siteInChromium } from './harness.mjs';

const chromium = siteInChromium();

const OuterWidth = 779;
const OuterHeight = 573;
const rows = layoutRows();

const viewports = [
  // width, height: phone landscape and portrait, tablet portrait and landscape, desktop, 4K
  [667, 375], [375, 667], [810, 1080], [1080, 810], [1280, 800], [3840, 2160],
];

for (const [width, height] of viewports) {
  test(`at ${width}×${height} every control stands where its row puts it`, async () => {
    const page = await chromium.browser.newPage({ viewport: { width, height } });
    await page.goto(chromium.site.url);
    await page.waitForSelector('#window[data-ready]');
    const measured = await page.evaluate(async () => {
      await document.fonts.ready;
      // The text boxes are hidden at start; shown here only to be measured.
      for (const element of document.querySelectorAll('#window [hidden]')) element.hidden = false;
      const origin = document.getElementById('window').getBoundingClientRect();
      const frame = document.getElementById('frame').getBoundingClientRect();
      const boxes = {};
      for (const element of document.querySelectorAll('#window [data-control]')) {
        const box = element.getBoundingClientRect();
        boxes[element.id] = {
          left: box.left - origin.left, top: box.top - origin.top, width: box.width, height: box.height,
        };
      }
      return {
        boxes,
        frame: { left: frame.left, top: frame.top, width: frame.width, height: frame.height },
        scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
        fonts: [...document.fonts].filter((face) => face.status === 'loaded')
          .map((face) => `${face.family} ${face.weight} ${face.style}`),
      };
    });
    const factor = Math.min(width / OuterWidth, height / OuterHeight);
    const near = (actual, expected, what) =>
      assert.ok(Math.abs(actual - expected) <= Math.max(1, factor), `${what}: ${actual} ≠ ${expected}`);
    near(measured.frame.width, OuterWidth * factor, 'frame width');
    near(measured.frame.height, OuterHeight * factor, 'frame height');
    near(measured.frame.left, (width - measured.frame.width) / 2, 'frame centred across');
    near(measured.frame.top, (height - measured.frame.height) / 2, 'frame centred down');
    assert.ok(measured.scroll[0] <= width && measured.scroll[1] <= height, 'no scroll bar');
    for (const row of rows) {
      const box = measured.boxes[row.id];
      for (const side of ['left', 'top', 'width', 'height']) {
        near(box[side], row[side] * factor, `${row.id} ${side}`);
      }
    }
    // The faces the start's texts use, each loaded from the site's fonts.
    for (const face of ['Times New Roman normal italic', 'Times New Roman bold normal',
      'Times New Roman normal normal', 'Arial normal normal', 'System normal normal']) {
      assert.ok(measured.fonts.includes(face), `${face} loaded: ${measured.fonts}`);
    }
    await page.close();
  });
}

test('the dedication lies in front of the closing text, and the help text over the task', async () => {
  const page = await chromium.browser.newPage({ viewport: { width: 1280, height: 800 } });
  await page.goto(chromium.site.url);
  await page.waitForSelector('#window[data-ready]');
  const topmost = (id) => page.evaluate((name) => {
    const box = document.getElementById(name).getBoundingClientRect();
    return document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2)
      .closest('[data-control]').id;
  }, id);
  await page.keyboard.press('Alt+d');
  await page.waitForSelector('#HilfeMemo:not([hidden])');
  assert.equal(await topmost('AufgabeB'), 'HilfeMemo');
  assert.equal(await topmost('TestB'), 'TestB');
  await page.click('#TitelL');
  await page.waitForSelector('#WidmungsMemo:not([hidden])');
  assert.equal(await topmost('HilfeMemo'), 'WidmungsMemo');
  await page.close();
});
