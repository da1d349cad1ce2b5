// The game's page in a phone-shaped headless Chromium (390 x 844 CSS pixels at
// 3x, touch), and the few moves a test makes on it: read the state dump, find
// a drawn text, tap a point given in the game's design units.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('no chromium on PATH');
}

// gl: 'software' draws WebGL without a GPU process (--disable-gpu, as the test
// runs); 'swiftshader' runs Chromium's GPU process on its software GPU, closer
// to a phone's own GPU compositing the canvas.
export async function openPhone({ gl = 'software' } = {}) {
  const args = ['--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  args.push(...(gl === 'swiftshader' ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'] : ['--disable-gpu']));
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  // A fresh profile of its own, kept for the whole run so that a reload finds the stored game.
  const profile = mkdtempSync(join(tmpdir(), 'flipword-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(), headless: true, args,
    viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  const page = context.pages()[0] || await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e.stack || e)));
  // Closes the browser, then removes its profile.
  const close = async () => {
    await context.close();
    try { rmSync(profile, { recursive: true, force: true, maxRetries: 5 }); } catch { /* a leftover in /tmp */ }
  };
  return { context, page, errors, close };
}

// Loads the page and waits until the first menu frame is shown; the time it took in ms.
export async function load(page, url) {
  const started = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => window.flipword && window.flipword.ready === true, null, { timeout: 60000 });
  return Date.now() - started;
}

export const dump = (page) => page.evaluate(() => window.flipword.dump());

// How often `until` reads the state: a dump costs the page a few milliseconds.
let pollMs = 50;
export const setPollInterval = (ms) => { pollMs = ms; };

// Waits until `test(dump)` holds, reading the state every pollMs.
export async function until(page, what, test, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const d = await dump(page);
    if (test(d)) return d;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await page.waitForTimeout(pollMs);
  }
}

// Taps a point given in design units (the canvas is 1080 units wide).
export async function tapDesign(page, x, y) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = box.width / 1080;
  await page.touchscreen.tap(box.x + x * scale, box.y + y * scale);
}

// The drawn text with exactly this content, or undefined.
export const textOf = (d, text) => d.texts.find((t) => t.text === text);

// Taps the control labelled `label`: found through the texts the last frame drew.
export async function tapLabel(page, label) {
  const d = await until(page, `"${label}" on screen`, (s) => textOf(s, label) !== undefined);
  const t = textOf(d, label);
  await tapDesign(page, t.x, t.y);
}

const isLetter = (c, upper) => c !== '*' && c !== '' && (upper ? c === c.toUpperCase() : c === c.toLowerCase());
// Letters of one side on the board: the player's in upper case, the computer's in lower.
export const letters = (board, upper) => board.flat().filter((c) => isLetter(c, upper)).length;
// A tile in hand, not flying, and the computer's move over.
export const free = (d) => d.values.computer_thinking === 0 && d.values.flying === 0 && d.tile_in_hand !== null;

// Waits until a tile can be placed by tap, answering the first-play hints on
// the way: the flip hint passes when the tile is turned over, the score hint
// with its "Got it!".
export async function untilPlayable(page) {
  for (;;) {
    const d = await until(page, 'a tile to play', (s) => s.screen === 'game' && free(s) && !s.tile_in_hand.turning);
    if (d.values.hint_up !== 1) return d;
    if (textOf(d, 'Got it!')) await tapLabel(page, 'Got it!');
    else await tapDesign(page, d.tile_in_hand.x, d.tile_in_hand.y);
    await page.waitForTimeout(100);
  }
}

// The design-space centre of cell (c, r) of the board in the dump.
export function cellCentre(d, c, r) {
  const { squaresize, Voffset, old_Hoffset } = d.values;
  return [old_Hoffset + c * squaresize + squaresize / 2, Voffset + r * squaresize + squaresize / 2];
}

// Drags a finger from one design-space point to another in small steps, as a
// person would, through the browser's own touch events.
export async function dragDesign(page, cdp, [x0, y0], [x1, y1], steps = 12) {
  const box = await page.locator('#canvas').boundingBox();
  const scale = box.width / 1080;
  const at = (x, y) => [{ x: box.x + x * scale, y: box.y + y * scale, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(x0, y0) });
  for (let i = 1; i <= steps; ++i) {
    const t = i / steps;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t) });
    await page.waitForTimeout(30);
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The overlay of this kind on screen ("leave dialog", ...), or undefined.
export const overlayOf = (d, kind) => d.elements.find((e) => e.kind === kind);

// The browser's back gesture: one step back in the page's history.
export const back = (page) => page.evaluate(() => history.back());
