// The browser build on a phone-shaped headless Chromium, as a phone user
// meets it. Each flow runs on the page the one before left:
//   install:  the manifest's fields and icons, the service worker in charge;
//   play:     a tap places a tile and the computer replies; a flip, a drag and
//             Undo; Save, a reload and "Load Game" bring the same board back;
//   hidden:   a hidden page is silent and steps no frames, and catches up by at
//             most a quarter of a second when shown;
//   sideways: a phone held sideways is asked to turn upright, the match untouched;
//   offline:  with no network the page starts again from its offline copy;
//   back:     the back gesture opens the leave dialog over a match and closes
//             it; on the menu it ends the game and the browser goes back.
// Usage: node phone.mjs URL   (web/test/run.sh serves the site and passes it)
import assert from 'node:assert/strict';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  openPhone, load, dump, until, tapDesign, tapLabel, textOf, letters, free, untilPlayable, cellCentre,
  dragDesign, overlayOf, back,
} from './phone_page.mjs';

const url = process.argv[2];
const { context, page, errors, close } = await openPhone();
const cdp = await context.newCDPSession(page);
const results = [];

async function flow(name, body) {
  try {
    await body();
    results.push([name, true]);
    console.log(`ok   ${name}`);
  } catch (e) {
    results.push([name, false]);
    console.log(`FAIL ${name}`);
    console.error(e);
    const shot = join(tmpdir(), `flipword-phone-failure-${name.replace(/ /g, '-')}.png`);
    if (await page.screenshot({ path: shot }).then(() => true, () => false)) console.log(`     the page then: ${shot}`);
  }
}

const emptyCells = (d) => d.board.flatMap((row, r) => row.flatMap((ch, c) => (ch === '*' ? [[c, r]] : [])));
const byCentre = (d) => {
  const mid = (d.values.ns - 1) / 2;
  return emptyCells(d).sort((a, b) => Math.hypot(a[0] - mid, a[1] - mid) - Math.hypot(b[0] - mid, b[1] - mid));
};
// Waits until the player's tile and the computer's reply are both on the board.
const untilReplied = (page, mine, theirs) =>
  until(page, 'the tile placed and the reply', (s) => letters(s.board, true) === mine && letters(s.board, false) === theirs && free(s));

// A page that came before the game's, for the back gesture to return to.
const before = `${url}NOTICES.txt`;
await page.goto(before);

await flow('install', async () => {
  const ms = await load(page, url);
  console.log(`     menu shown ${ms} ms after the page was asked for`);
  const d = await dump(page);
  assert.equal(d.screen, 'menu');
  const size = await page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio,
    document.getElementById('canvas').width, document.scrollingElement.scrollHeight]);
  assert.deepEqual(size, [390, 844, 3, 1170, 844], 'the canvas fills the phone at its density, no scrolling');

  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const m = await (await fetch(link.href)).json();
    // Each icon as the browser decodes it: its size in pixels.
    for (const icon of m.icons) {
      const img = new Image();
      img.src = new URL(icon.src, link.href).href;
      await img.decode();
      icon.decoded = `${img.naturalWidth}x${img.naturalHeight}`;
    }
    return m;
  });
  assert.equal(manifest.name, 'Flipword');
  assert.ok(manifest.short_name && manifest.short_name.length <= 12, 'a short name that fits under an icon');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.orientation, 'portrait');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/i);
  const icon = (sizes, purpose) => manifest.icons.find((i) => i.sizes === sizes && i.purpose === purpose);
  for (const [sizes, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']]) {
    const i = icon(sizes, purpose);
    assert.ok(i, `an icon of ${sizes} for ${purpose}`);
    assert.equal(i.type, 'image/png');
    assert.equal(i.decoded, sizes, `${i.src} is ${sizes} pixels`);
  }
  // The worker keeps the site: once it is in charge of the page, offline play can start.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
  const cached = await page.evaluate(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('flipword-')));
    return (await cache.keys()).map((r) => new URL(r.url).pathname);
  });
  for (const f of ['/', '/index.html', '/index.js', '/index.wasm', '/index.data', '/manifest.webmanifest', '/icon-192.png'])
    assert.ok(cached.includes(f), `${f} is kept for offline play`);
});

let played;
await flow('play', async () => {
  await tapLabel(page, 'New Game');
  let d = await untilPlayable(page);
  // A flip: a tap on the tile in hand turns it over to its other face.
  const face = d.deck?.showframe ?? d.tile_in_hand.showframe;
  await tapDesign(page, d.tile_in_hand.x, d.tile_in_hand.y);
  d = await until(page, 'the tile turned over', (s) => s.tile_in_hand && !s.tile_in_hand.turning && s.tile_in_hand.showframe !== face);
  console.log(`     flipped to ${d.tile_in_hand.letter}`);

  // A drag: the tile in hand carried onto a cell near the middle and let go.
  d = await untilPlayable(page);
  const [c, r] = byCentre(d)[0];
  await dragDesign(page, cdp, [d.tile_in_hand.x, d.tile_in_hand.y], cellCentre(d, c, r));
  d = await untilReplied(page, 1, 1);
  assert.notEqual(d.board[r][c], '*', 'the dragged tile lands on the cell it was let go over');
  const afterOne = d.board;

  // A tap places the next; Undo takes that turn back, the reply with it.
  d = await untilPlayable(page);
  const [c2, r2] = byCentre(d)[0];
  await tapDesign(page, ...cellCentre(d, c2, r2));
  d = await untilReplied(page, 2, 2);
  await tapLabel(page, 'Undo');
  d = await until(page, 'the turn taken back', (s) => letters(s.board, true) === 1 && free(s));
  assert.deepEqual(d.board, afterOne, 'Undo leaves the board as it was before the turn');
  played = d.board;

  // Save copies the store into the browser's storage; a Save that writes
  // nothing shows as 300 game frames with no copy made or under way.
  const copies = (await page.evaluate(() => window.flipword.store())).done;
  const savedAt = d.frame;
  await tapLabel(page, 'Save');
  let written;
  for (;;) {
    const s = await page.evaluate(() => ({ frame: window.flipword.frames(), store: window.flipword.store() }));
    const idle = !s.store.busy && !s.store.again;
    if (idle && s.store.done > copies) { written = true; break; }
    if (idle && s.frame > savedAt + 300) { written = false; break; }
    await page.waitForTimeout(50);
  }
  assert.ok(written, 'Save copies the store into the browser\'s storage');
  await page.reload();
  await page.waitForFunction(() => window.flipword && window.flipword.ready === true, null, { timeout: 60000 });
  assert.equal((await dump(page)).screen, 'menu');
  await tapLabel(page, 'Load Game');
  d = await until(page, 'the saved match', (s) => s.screen === 'game' && free(s));
  assert.deepEqual(d.board, played, 'the same board after a reload');
});

await flow('hidden', async () => {
  // Sound starts with the first touch of the page (the browser's rule).
  let d = await untilPlayable(page);
  if (await page.evaluate(() => window.flipword.sound()) !== 'running') {
    await tapDesign(page, d.tile_in_hand.x, d.tile_in_hand.y);
    await page.waitForFunction(() => window.flipword.sound() === 'running', null, { timeout: 10000 });
  }
  // Headless Chromium never hides a page: the page is told it is hidden as a
  // browser tells it.
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await page.waitForFunction(() => window.flipword.sound() === 'suspended', null, { timeout: 5000 });
  const f0 = await page.evaluate(() => window.flipword.frames());
  await page.waitForTimeout(3000);
  const f1 = await page.evaluate(() => window.flipword.frames());
  assert.equal(f1, f0, 'no frames while hidden');
  assert.equal(await page.evaluate(() => window.flipword.sound()), 'suspended', 'silent until shown');
  await setHidden(false);
  await page.waitForFunction(() => window.flipword.sound() === 'running', null, { timeout: 5000 });
  // Half a second later: a quarter of a second caught up at most, then real
  // time (30 frames), where a rush of the 3 s hidden would be 180.
  await page.waitForTimeout(500);
  const f2 = await page.evaluate(() => window.flipword.frames());
  assert.ok(f2 > f1 && f2 - f1 <= 75, `shown again, the game goes on without a rush of the 3 s it was hidden (${f2 - f1} frames)`);
  d = await dump(page);
  assert.deepEqual(d.board, played, 'the match is where it was');
});

await flow('sideways', async () => {
  const turn = () => page.evaluate(() => {
    const el = document.getElementById('turn');
    const style = getComputedStyle(el);
    return { shown: style.display !== 'none', text: el.innerText.trim(), px: parseFloat(getComputedStyle(el.lastElementChild).fontSize) };
  });
  const f0 = (await dump(page)).frame;
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(300);
  let t = await turn();
  assert.ok(t.shown, 'a phone held sideways is asked to turn');
  assert.match(t.text, /Turn your phone upright/);
  assert.ok(t.px >= 32, `the request is large (${t.px} px)`);
  // A tap lands on the request, not on the match underneath, which goes on.
  await page.touchscreen.tap(422, 195);
  const d = await until(page, 'frames going on underneath', (s) => s.frame > f0 + 30);
  assert.deepEqual(d.board, played, 'the match is untouched');
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(300);
  t = await turn();
  assert.ok(!t.shown, 'upright again, the request is gone');

  // A window too tall for a phone held sideways (a desktop's, a tablet's) keeps
  // the portrait game, with no request.
  const wide = await context.newPage();
  await wide.setViewportSize({ width: 1400, height: 800 });
  await wide.goto(url);
  const shown = await wide.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  assert.equal(shown, false, 'a wide window shows no request');
  await wide.close();
});

await flow('offline', async () => {
  await context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => window.flipword && window.flipword.ready === true, null, { timeout: 60000 });
    await tapLabel(page, 'Load Game');
    const d = await until(page, 'the saved match, offline', (s) => s.screen === 'game' && free(s));
    assert.deepEqual(d.board, played, 'offline, the saved match comes back and plays');
  } finally {
    await context.setOffline(false);
  }
});

await flow('back over a match', async () => {
  // Over a match the back gesture asks first; again, it closes the question.
  let d = await until(page, 'a match', (s) => s.screen === 'game' && free(s));
  await back(page);
  d = await until(page, 'the leave dialog', (s) => overlayOf(s, 'leave dialog') !== undefined, 10000);
  assert.equal(d.screen, 'game');
  await back(page);
  d = await until(page, 'the leave dialog closed', (s) => overlayOf(s, 'leave dialog') === undefined, 10000);
  assert.equal(d.screen, 'game', 'back over the leave dialog is its "No"');
  assert.deepEqual(d.board, played);
});

await flow('back on the menu', async () => {
  // The leave dialog's "Yes" goes to the menu, where the back gesture ends the
  // game and the browser goes back to the page before it.
  if ((await dump(page)).screen === 'game') {
    await tapLabel(page, 'Menu');
    await until(page, 'the leave dialog', (s) => textOf(s, 'Yes') !== undefined);
    await tapLabel(page, 'Yes');
  }
  await until(page, 'the menu', (s) => s.screen === 'menu' && !overlayOf(s, 'leave dialog'));
  await back(page);
  await page.waitForURL(before, { timeout: 10000 });
});

assert.deepEqual(errors, [], 'no errors on the page');
const passed = results.filter(([, ok]) => ok).length;
console.log(`${passed} passed, ${results.length - passed} failed`);
if (passed !== results.length) process.exitCode = 1;
await close();
