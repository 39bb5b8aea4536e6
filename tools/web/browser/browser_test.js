// The page in the system's chromium, headless, played by touch: a new game through its
// tutorial to the shop, screenshots at a phone's 1080 × 2400 and a tablet's 1536 × 2048,
// then a reload that must find the save. Prints the figures it measures as JSON last.
// Usage: node browser_test.js BUILD_WEB_FOLDER OUT_FOLDER
'use strict';
const http = require('http');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(process.argv[2] || 'build/web');
const out = path.resolve(process.argv[3] || path.join(root, 'browser-test'));
fs.mkdirSync(out, { recursive: true });
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };

function serve() {
  const server = http.createServer((req, res) => {
    const file = path.join(root, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404); res.end(); return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'max-age=3600' });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

async function state(page) {
  return page.evaluate(() => (window.Module && Module.calledRun && Module.ccall
    ? JSON.parse(Module.ccall('featherloop_state', 'string', [], [])) : {}));
}

async function waitFor(page, what, test, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(s).slice(0, 400)}`);
    await sleep(50);
  }
}

// A target in CSS pixels of the page.
async function locate(page, what) {
  const p = await page.evaluate((w) => {
    const r = JSON.parse(Module.ccall('featherloop_locate', 'string', ['string'], [w]));
    if (!r) return null;
    const c = document.getElementById('canvas');
    const scale = c.clientWidth / c.width;
    return { x: r.x * scale, y: r.y * scale };
  }, what);
  if (!p) throw new Error(`nothing to touch at ${what}`);
  return p;
}

async function tap(page, what) {
  const p = await locate(page, what);
  await page.touchscreen.tap(p.x, p.y);
  await sleep(150);
}

async function drag(page, from, to) {
  const a = await locate(page, from);
  const b = await locate(page, to);
  await page.touchscreen.touchStart(a.x, a.y);
  const steps = 12;
  for (let i = 1; i <= steps; i++) {
    await page.touchscreen.touchMove(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
    await sleep(25);
  }
  await page.touchscreen.touchEnd();
  await sleep(300);
}

const tip = (name) => (s) => s.currentTip === name;

async function tutorial(page) {
  await waitFor(page, 'the first tip', tip('ClickBuy1st'));
  await sleep(700);
  await tap(page, 'ui:ButtonBuyLvMin');
  await sleep(500);
  await tap(page, 'ui:ButtonBuyLvMin');
  await waitFor(page, 'the merge tip', tip('DragToMerge1'));
  await sleep(800);
  await drag(page, 'place:2', 'place:1');
  await waitFor(page, 'the new bird', (s) => JSON.stringify(s.popups || {}).includes('NewBird'), 5).catch(() => {});
  await sleep(700);
  await tap(page, 'ui:PopupNewBird/ButtonX');
  await waitFor(page, 'the track tip', tip('DragToTrack1'));
  await sleep(700);
  await drag(page, 'place:1', 'track');
  await waitFor(page, 'the tutorial box', (s) => s.places && s.places[2] && s.places[2].box === 'Tutorial', 30);
  await waitFor(page, 'the open-box tip', tip('OpenBox'));
  await sleep(700);
  await tap(page, 'place:2');
  await waitFor(page, 'the second merge tip', tip('DragToMerge2'));
  await sleep(700);
  await drag(page, 'place:2', 'place:1');
  await sleep(700);
  await tap(page, 'ui:PopupNewBird/ButtonX');
  await waitFor(page, 'the second track tip', tip('DragToTrack2'));
  await sleep(700);
  await drag(page, 'place:1', 'track');
  return waitFor(page, 'the tutorial\'s end', tip('None'));
}

async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/index.html?lang=en_US`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'featherloop-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    protocolTimeout: 60000,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--autoplay-policy=no-user-gesture-required'],
  });
  const figures = {};
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    await page.setViewport({ width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    // The first visit downloads everything; the cold start is timed on the second, with
    // the files in the browser's cache, from navigation to the first playable frame.
    await page.goto(url);
    await waitFor(page, 'the game', (s) => s.currentTip !== undefined, 60);
    const t0 = Date.now();
    await page.reload();
    await waitFor(page, 'the first playable frame', tip('ClickBuy1st'), 60);
    figures.coldStartMs = Date.now() - t0;
    const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    check(size[0] === 1080 && size[1] === 2400, `the canvas is drawn at the device's pixels (${size.join(' × ')})`);
    await page.screenshot({ path: path.join(out, 'phone-start.png') });

    const end = await tutorial(page);
    check(end.currentTip === 'None', 'the tutorial ends by touch');
    await sleep(500);
    await page.screenshot({ path: path.join(out, 'phone-after-tutorial.png') });
    // The album opens by touch (the shop's button comes with later levels).
    await tap(page, 'ui:ButtonAlbum');
    await waitFor(page, 'the album', (s) => s.popups && s.popups.open.length === 1, 5)
      .then(() => check(true, 'the album opens by touch'), () => check(false, 'the album opens by touch'));
    await sleep(600);
    await page.screenshot({ path: path.join(out, 'phone-album.png') });

    // Frame time: the main thread's time inside the game's frame callback, over three
    // seconds of the board (the runtime's hooks around each main-loop call).
    figures.frame = await page.evaluate(() => new Promise((resolve) => {
      const times = [];
      let t = 0;
      Module.preMainLoop = () => { t = performance.now(); };
      Module.postMainLoop = () => { times.push(performance.now() - t); };
      setTimeout(() => {
        Module.preMainLoop = Module.postMainLoop = undefined;
        times.sort((a, b) => a - b);
        const mean = times.reduce((a, b) => a + b, 0) / times.length;
        resolve({ frames: times.length, meanMs: mean, p95Ms: times[Math.floor(times.length * 0.95)] });
      }, 3000);
    }));
    const metrics = await page.metrics();
    figures.jsHeapMB = metrics.JSHeapUsedSize / 1048576;
    figures.wasmMemoryMB = await page.evaluate(() => Module.HEAPU8.length / 1048576);

    await page.setViewport({ width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await sleep(1000);
    await page.screenshot({ path: path.join(out, 'tablet-album.png') });
    const tabletSize = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    check(tabletSize[0] === 1536 && tabletSize[1] === 2048, `the canvas follows the tablet's shape (${tabletSize.join(' × ')})`);

    // Hidden, the page pauses the game, which saves (the page copies the save out); shown
    // again, it resumes.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const copies = await page.evaluate(() => Module.persistState.count);
    await setHidden(true);
    await waitFor(page, 'the pause', (s) => s.paused === true, 5)
      .then(() => check(true, 'a hidden page pauses the game'), () => check(false, 'a hidden page pauses the game'));
    await sleep(500);
    const copiesAfter = await page.evaluate(() => Module.persistState.count);
    check(copiesAfter > copies, `the pause's save reaches IndexedDB (${copiesAfter - copies} copies)`);
    await setHidden(false);
    await waitFor(page, 'the resume', (s) => s.paused === false, 5)
      .then(() => check(true, 'shown again, the game resumes'), () => check(false, 'shown again, the game resumes'));

    // The save: the game wrote it and the page copied it into IndexedDB.
    const before = await waitFor(page, 'the level', (s) => s.level !== undefined);
    await page.evaluate(() => new Promise((r) => { Module.persistData(); Module.persistState.done.push(r); }));
    await page.reload();
    const after = await waitFor(page, 'the game after the reload', (s) => s.level >= 1 && s.places && s.places.length > 0, 60);
    check(after.currentTip === 'None', `the reload keeps the finished tutorial (tip ${after.currentTip})`);
    const birds = (s) => JSON.stringify((s.places || []).map((p) => p.bird));
    check(after.level === before.level && birds(after) === birds(before),
      `the reload keeps the level (${after.level}) and the board (${birds(after)})`);
    await sleep(800);
    await page.screenshot({ path: path.join(out, 'tablet-after-reload.png') });
  } catch (e) {
    check(false, String(e && e.stack || e));
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.slice(0, 5).join(' | ') : ''}`);
  console.log(JSON.stringify(figures));
  process.exit(failures ? 1 : 0);
}

main();
