// The browser build on a phone-shaped headless Chromium: the page starts on the
// menu; a touch on "New Game" starts a match; a touch on a cell places the
// tile and the computer replies; after Save, a reload and "Load Game" the same
// board comes back from the browser's storage.
// Usage: node phone.mjs URL   (web/test/run.sh serves the site and passes it)
import assert from 'node:assert/strict';
import { openPhone, load, dump, until, tapDesign, tapLabel, letters, free, untilPlayable, cellCentre } from './phone_page.mjs';

const url = process.argv[2];
const { page, errors, close } = await openPhone();

try {
  const ms = await load(page, url);
  let d = await dump(page);
  assert.equal(d.screen, 'menu');
  const size = await page.evaluate(() => [innerWidth, innerHeight, devicePixelRatio,
    document.getElementById('canvas').width, document.scrollingElement.scrollHeight]);
  assert.deepEqual(size, [390, 844, 3, 1170, 844], 'the canvas fills the phone at its density, no scrolling');
  console.log(`menu shown ${ms} ms after the page was asked for`);

  await tapLabel(page, 'New Game');
  d = await untilPlayable(page);
  const c = Math.floor(d.values.ns / 2), r = c;
  assert.equal(d.board[r][c], '*');
  await tapDesign(page, ...cellCentre(d, c, r));
  d = await until(page, 'the tile placed and the reply', (s) => s.board[r][c] !== '*' && letters(s.board, false) === 1 && free(s));
  assert.equal(letters(d.board, true), 1);
  const played = d.board;
  console.log('placed', d.board[r][c], 'and the computer replied');

  // Save: found through the drawn texts like any control. Saving copies the
  // store into the browser's storage; a Save that writes nothing shows as 300
  // game frames with no copy made or under way.
  const before = (await page.evaluate(() => window.flipword.store())).done;
  const savedAt = d.frame;
  await tapLabel(page, 'Save');
  let written;
  for (;;) {
    const s = await page.evaluate(() => ({ frame: window.flipword.frames(), store: window.flipword.store() }));
    const idle = !s.store.busy && !s.store.again;
    if (idle && s.store.done > before) { written = true; break; }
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
  console.log('the saved board came back after a reload');
  assert.deepEqual(errors, []);
  console.log('1 passed, 0 failed');
} catch (e) {
  await page.screenshot({ path: 'phone-failure.png' }).catch(() => {});
  console.error(e);
  console.error('page errors:', errors);
  console.log('0 passed, 1 failed');
  process.exitCode = 1;
} finally {
  await close();
}
