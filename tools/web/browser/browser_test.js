// The page in the system's chromium, headless, played by touch: a new game through its
// tutorial to the album, screenshots at a phone's 1080 × 2400 and a tablet's 1536 × 2048,
// then a reload that must find the save. Then a player's full board, put into the page's
// saves as a settings store the game wrote itself, in a browser started afresh: one page
// load, its frame time and memory, a sale and a buy in the shop by touch. Prints the
// figures it measures as JSON last.
// Usage: node browser_test.js BUILD_WEB_FOLDER OUT_FOLDER [CATALOG]
//   CATALOG: the catalog the web build packaged (default: web-catalog beside the build)
'use strict';
const childProcess = require('child_process');
const http = require('http');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(process.argv[2] || 'build/web');
const out = path.resolve(process.argv[3] || path.join(root, 'browser-test'));
const catalog = path.resolve(process.argv[4] || path.join(path.dirname(root), 'web-catalog'));
const fullBoardSave = path.join(__dirname, '../../../tests/scenarios/saves/full_board.json');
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

async function waitFor(page, what, test, seconds = 20, shown = (s) => s) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const s = await state(page);
    if (test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(shown(s)).slice(0, 1200)}`);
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

// Every feature tip's bit: a player at the full board's level has seen them all (the
// shop's button among what they bring).
const EVERY_TIP = 130543;

// The settings store the game itself writes for the full board's save: the web build's
// harness under node starts from the save text and quits, which saves and closes it.
function fullBoardStore() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'featherloop-board-'));
  try {
    fs.writeFileSync(path.join(dir, 'start.txt'), 'until started == true 5\nquit\n');
    const save = JSON.parse(fs.readFileSync(fullBoardSave, 'utf8'));
    save.FeatureTip |= EVERY_TIP;
    fs.writeFileSync(path.join(dir, 'save.json'), JSON.stringify(save));
    childProcess.execFileSync(process.execPath, [path.join(root, 'node', 'featherloop.js'), '--headless',
      '--script', 'start.txt', '--save', 'save.json', '--data-dir', 'data', '--catalog', catalog,
      '--lang', 'en_US', '--seed', '7'], {
      cwd: dir,
      stdio: ['ignore', 'ignore', 'inherit'],
      env: { ...process.env, NODE_PATH: process.env.NODE_PATH || '/usr/share/nodejs',
        SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy' },
    });
    const data = path.join(dir, 'data');
    const left = fs.readdirSync(data).filter((f) => /^settings\.db-/.test(f) && fs.statSync(path.join(data, f)).size > 0);
    if (left.length) throw new Error(`the settings store was left with ${left.join(', ')}`);
    return fs.readFileSync(path.join(data, 'settings.db'));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The store replaces the page's: the game stopped first (its store closed with it when the
// page goes), the store's files swapped in /save, then copied into IndexedDB.
async function putStore(page, bytes) {
  await page.evaluate((b64) => new Promise((resolve) => {
    Module.pauseMainLoop();
    for (const f of FS.readdir('/save')) if (f.startsWith('settings.db')) FS.unlink('/save/' + f);
    FS.writeFile('/save/settings.db', Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
    const copy = () => {
      if (Module.persistState.running) { setTimeout(copy, 20); return; }
      Module.persistData();
      Module.persistState.done.push(resolve);
    };
    copy();
  }), bytes.toString('base64'));
}

// The main thread's time per frame over some seconds: inside the game's frame callback
// (the runtime's hooks around each main-loop call), and the renderer's main thread as a
// whole (its task time from the performance domain, whatever ran: the callback, the
// compositor's share, the collector) divided by the frames.
async function frameTime(page, seconds) {
  const cdp = await page.target().createCDPSession();
  await cdp.send('Performance.enable');
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const t0 = await task();
  const inside = await page.evaluate((ms) => new Promise((resolve) => {
    const times = [];
    let t = 0;
    Module.preMainLoop = () => { t = performance.now(); };
    Module.postMainLoop = () => { times.push(performance.now() - t); };
    setTimeout(() => {
      Module.preMainLoop = Module.postMainLoop = undefined;
      times.sort((a, b) => a - b);
      const mean = times.reduce((a, b) => a + b, 0) / times.length;
      resolve({ frames: times.length, meanMs: mean, p95Ms: times[Math.floor(times.length * 0.95)],
        maxMs: times[times.length - 1], over4Ms: times.filter((x) => x > 4).length });
    }, ms);
  }), seconds * 1000);
  const t1 = await task();
  await cdp.detach();
  return { ...inside, taskMsPerFrame: (t1 - t0) * 1000 / inside.frames };
}

// Resident memory of the browser's processes by type, from /proc: now (VmRSS) and the
// process's peak (VmHWM), in MB.
function processMemory(browser) {
  const kids = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const ppid = /PPid:\s+(\d+)/.exec(fs.readFileSync(`/proc/${pid}/status`, 'utf8'))[1];
      if (!kids.has(ppid)) kids.set(ppid, []);
      kids.get(ppid).push(pid);
    } catch (e) { /* gone */ }
  }
  const out = [];
  const walk = (pid) => {
    for (const kid of kids.get(pid) || []) {
      try {
        const cmd = fs.readFileSync(`/proc/${kid}/cmdline`, 'utf8');
        const status = fs.readFileSync(`/proc/${kid}/status`, 'utf8');
        const type = (/--type=([a-z-]+)/.exec(cmd) || [, 'other'])[1];
        const mb = (k) => Number(new RegExp(`${k}:\\s+(\\d+)`).exec(status)[1]) / 1024;
        out.push({ pid: kid, type, rssMB: mb('VmRSS'), peakMB: mb('VmHWM') });
      } catch (e) { /* gone */ }
      walk(kid);
    }
  };
  walk(String(browser.process().pid));
  return out;
}

function launch(profile) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    protocolTimeout: 60000,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--autoplay-policy=no-user-gesture-required'],
  });
}

function watchErrors(page, errors) {
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
}

const PHONE = { width: 360, height: 800, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const money = (s) => Number(s.money);

// The full board in a browser started afresh on the profile that holds it: one page load.
async function fullBoard(profile, url, figures, errors) {
  const browser = await launch(profile);
  try {
    const page = (await browser.pages())[0] || await browser.newPage();
    watchErrors(page, errors);
    await page.setViewport(PHONE);
    await page.goto(url);
    const full = (s) => s.level === 12 && s.places && s.places.length === 15 && s.places.every((p) => p.bird || p.box);
    const board = await waitFor(page, 'the full board', full, 60, (s) => ({ level: s.level, money: s.money, places: s.places, tip: s.currentTip }))
      .then((s) => { check(true, 'the full board from the page\'s saves'); return s; });
    await sleep(3000);
    await page.screenshot({ path: path.join(out, 'phone-full-board.png') });
    figures.fullBoard = { runners: (board.runners || []).length, frame: await frameTime(page, 4) };
    const metrics = await page.metrics();
    figures.fullBoard.jsHeapMB = { used: metrics.JSHeapUsedSize / 1048576, total: metrics.JSHeapTotalSize / 1048576 };
    figures.fullBoard.wasmMemoryMB = await page.evaluate(() => Module.HEAPU8.length / 1048576);
    figures.fullBoard.userAgentMemoryMB = await page.evaluate(() => (self.crossOriginIsolated && performance.measureUserAgentSpecificMemory
      ? performance.measureUserAgentSpecificMemory().then((m) => m.bytes / 1048576) : 'unavailable: the page is not cross-origin isolated'));
    // The page's renderer is the largest (the others: the start page's, a spare one).
    const procs = processMemory(browser);
    const renderer = procs.filter((p) => p.type === 'renderer').sort((a, b) => b.peakMB - a.peakMB)[0];
    const sum = (list) => list.reduce((a, p) => a + p.rssMB, 0);
    figures.fullBoard.memoryMB = { pageRenderer: { rss: renderer.rssMB, peak: renderer.peakMB },
      gpuProcess: sum(procs.filter((p) => p.type === 'gpu-process')), allProcesses: sum(procs) };

    // A sale makes room; the shop opens by its button, a row's buy takes money and puts the
    // bird on the free place, and the shop closes.
    await drag(page, 'place:13', 'sell');
    const sold = await waitFor(page, 'the sale', (s) => s.places && !s.places[13].bird, 5);
    check(money(sold) > money(board), `a standing bird sells by touch (${board.money} → ${sold.money})`);
    await tap(page, 'ui:ButtonShop');
    await waitFor(page, 'the shop', (s) => s.popups && s.popups.open.length === 1, 5);
    await sleep(600);
    await page.screenshot({ path: path.join(out, 'phone-shop.png') });
    await tap(page, 'ui:ElementShop_Bird1_1/ButtonBuy');
    const bought = await waitFor(page, 'the buy', (s) => s.places && s.places[13].bird, 5);
    check(money(bought) < money(sold) && bought.places[13].bird === 'Bird1_1',
      `a buy in the shop by touch takes money (${sold.money} → ${bought.money}) and places ${bought.places[13].bird}`);
    await tap(page, 'ui:PopupShop/ButtonX');
    await waitFor(page, 'the shop to close', (s) => s.popups && s.popups.open.length === 0, 5)
      .then(() => check(true, 'the shop closes by touch'), () => check(false, 'the shop closes by touch'));
  } catch (e) {
    check(false, String(e && e.stack || e));
  } finally {
    await browser.close();
  }
}

async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/index.html?lang=en_US`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'featherloop-chromium-'));
  const browser = await launch(profile);
  const figures = {};
  const errors = [];
  try {
    const page = await browser.newPage();
    watchErrors(page, errors);
    await page.setViewport(PHONE);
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

    // Frame time after the tutorial (a few birds).
    figures.frame = await frameTime(page, 3);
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
    await putStore(page, fullBoardStore());
  } catch (e) {
    check(false, String(e && e.stack || e));
  } finally {
    await browser.close();
  }
  await fullBoard(profile, url, figures, errors);
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.slice(0, 5).join(' | ') : ''}`);
  console.log(JSON.stringify(figures));
  process.exit(failures ? 1 : 0);
}

main();
