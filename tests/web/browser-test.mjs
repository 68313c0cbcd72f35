// Plays the first steps of the web build in Debian's Chromium, as a player with a
// finger would: the title screen, a touch on the third balloon, the street (with
// its placeholder ad, closed by its X), a shop. Each step is checked by the
// game's log lines in the console and by the pixels of a screenshot. Any console
// error or page error fails the run. Then the page on an emulated phone connection:
// its figures printed beside their goals, a stage that waits for its files, and a
// second visit offline.
// Usage: node browser-test.mjs URL OUT_DIR     (puppeteer-core on NODE_PATH)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [pageUrl, outDir] = process.argv.slice(2);
// The placeholders where the ads would be, and every log line in the console, are asked for.
const url = `${pageUrl}?ads&verbose`;
if (!pageUrl || !outDir) {
  console.error('usage: node browser-test.mjs URL OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const STEP_TIMEOUT = 20000;  // ms; swiftshader draws slowly on a small machine
const VIEWPORT = { width: 900, height: 800, deviceScaleFactor: 1, hasTouch: true, isMobile: false };
const PAGE_BACKGROUND = [0x2b, 0x22, 0x33];  // shell.html's body, seen as the bars
// The game's pictures, as artgen drew them for the native build the page's assets come from.
const ASSETS = process.env.GAME_ASSETS || 'build/assets';

const failures = [];
const mailto = [];
const consoleLines = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

// --- PNG screenshots and the game's pictures, decoded here (8-bit RGB or RGBA, or a palette of 1 to
// 8 bits; no interlace) ----------------------------------------------------------------------------
function decodePng(buffer) {
  let offset = 8, width = 0, height = 0, channels = 0, depth = 8, palette = null;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      channels = { 2: 3, 3: 1, 6: 4 }[body[9]];
      const depthFits = body[9] === 3 ? [1, 2, 4, 8].includes(depth) : depth === 8;
      if (!depthFits || !channels || body[12] !== 0) throw new Error('unexpected PNG layout');
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = Math.ceil((width * channels * depth) / 8);
  const step = Math.max(1, (channels * depth) >> 3);  // the bytes a filter looks back by
  const pixels = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const left = i >= step ? line[i - step] : 0, up = previous[i];
      const upLeft = i >= step ? previous[i - step] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      line[i] = (line[i] + add) & 0xff;
    }
    for (let x = 0; x < width; x++) {
      if (palette) {
        const bit = x * depth, index = (line[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
        palette.copy(pixels, (y * width + x) * 3, index * 3, index * 3 + 3);
      } else {
        line.copy(pixels, (y * width + x) * 3, x * channels, x * channels + 3);
      }
    }
    previous = line;
  }
  return { width, height, at: (x, y) => [...pixels.subarray((y * width + x) * 3, (y * width + x) * 3 + 3)] };
}

function near(colour, wanted, tolerance = 12) {
  return colour.every((c, i) => Math.abs(c - wanted[i]) <= tolerance);
}

// A point of the canvas in page pixels, `dx`, `dy` design units (768 x 1024, small scale) off its
// centre, where the Java side lays out its screens.
function designPoint(canvas, dx, dy) {
  const s = Math.min(canvas.width / 768, canvas.height / 1024);
  return { x: canvas.x + canvas.width / 2 + dx * s, y: canvas.y + canvas.height / 2 + dy * s };
}
const pictures = new Map();
function assetPixel(file, x, y) {
  if (!pictures.has(file)) pictures.set(file, decodePng(fs.readFileSync(path.join(ASSETS, file))));
  return pictures.get(file).at(x, y);
}
// The Java side's card (an interstitial, or the exit question) is on screen: the empty lower left
// of its 560 x 400 picture, 230 and 130 design units off the centre, shows on the canvas.
function cardShown(shot, canvas, file = 'host_ad_bg.png') {
  const p = designPoint(canvas, -230, 130);
  return near(shot.at(Math.floor(p.x), Math.floor(p.y)), assetPixel(file, 280 - 230, 200 + 130), 24);
}

// Distinct colours (coarsely quantised) over a grid of the box: a drawn scene has many.
function colourCount(shot, box) {
  const seen = new Set();
  for (let j = 0; j < 40; j++)
    for (let i = 0; i < 40; i++) {
      const c = shot.at(Math.floor(box.x + (box.width * (i + 0.5)) / 40), Math.floor(box.y + (box.height * (j + 0.5)) / 40));
      seen.add(c.map((v) => v >> 4).join(','));
    }
  return seen.size;
}

// Mean absolute difference of two shots over the box, 0 to 255.
function difference(a, b, box) {
  let sum = 0, n = 0;
  for (let j = 0; j < 40; j++)
    for (let i = 0; i < 40; i++) {
      const x = Math.floor(box.x + (box.width * (i + 0.5)) / 40), y = Math.floor(box.y + (box.height * (j + 0.5)) / 40);
      const p = a.at(x, y), q = b.at(x, y);
      sum += Math.abs(p[0] - q[0]) + Math.abs(p[1] - q[1]) + Math.abs(p[2] - q[2]);
      n += 3;
    }
  return sum / n;
}

// --- the page --------------------------------------------------------------------------------------
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  // Headless Chromium gives WebGL through its software fallback only when allowed to.
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'],
});
let page;
try {
  page = await browser.newPage();
  await page.setViewport(VIEWPORT);
  page.on('console', (message) => {
    const text = message.text();
    consoleLines.push(text);
    if (message.type() === 'error') failures.push(`console error: ${text}`);
  });
  page.on('pageerror', (error) => failures.push(`page error: ${error.message}`));
  // A browser without a mail program fails the mailto: link; that the page asked for it is checked below.
  page.on('requestfailed', (request) => {
    if (request.url().startsWith('mailto:')) mailto.push(request.url());
    else failures.push(`request failed: ${request.url()}`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) failures.push(`HTTP ${response.status()}: ${response.url()}`);
  });

  const waitForLine = async (pattern, what, from = 0) => {
    const started = Date.now();
    while (Date.now() - started < STEP_TIMEOUT) {
      if (consoleLines.slice(from).some((line) => pattern.test(line))) return check(true, what);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return check(false, `${what} (no console line matching ${pattern})`);
  };
  // A node's box in page pixels, once the game shows it.
  const nodeBox = (name, tag = -1) =>
    page.evaluate((name, tag) => {
      const found = Module.ccall('wedding_node_box', 'number', ['string', 'number'], [name, tag]);
      if (!found) return null;
      const f = Module.HEAPF32.subarray(found >> 2, (found >> 2) + 6);
      // The game's frame, fitted into the canvas (bars where their shapes differ).
      const c = Module.canvas.getBoundingClientRect();
      const scale = Math.min(c.width / f[4], c.height / f[5]);
      const w = f[4] * scale, h = f[5] * scale, left = c.left + (c.width - w) / 2, top = c.top + (c.height - h) / 2;
      return { x: left + f[0] * w, y: top + f[1] * h, width: f[2] * w, height: f[3] * h };
    }, name, tag);
  const waitForNode = async (name, tag, what) => {
    try {
      await page.waitForFunction(
        (name, tag) => typeof Module !== 'undefined' && Module.calledRun &&
          Module.ccall('wedding_node_box', 'number', ['string', 'number'], [name, tag]) !== 0,
        { timeout: STEP_TIMEOUT, polling: 100 }, name, tag);
      return check(true, what);
    } catch (e) {
      return check(false, `${what} (node "${name}" never shown)`);
    }
  };
  const shoot = async (name) => {
    const file = path.join(outDir, `${name}.png`);
    await page.screenshot({ path: file });
    return decodePng(fs.readFileSync(file));
  };
  const canvasBox = () => page.evaluate(() => {
    const c = Module.canvas.getBoundingClientRect();
    return { x: c.left, y: c.top, width: c.width, height: c.height, pixels: Module.canvas.width };
  });
  const audioState = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  const centre = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });
  const inside = (point, box) => point.x > box.x && point.x < box.x + box.width && point.y > box.y && point.y < box.y + box.height;

  // Title screen.
  const loadStarted = Date.now();
  await page.goto(url, { waitUntil: 'load' });
  await waitForLine(/^WEB: canvas /, 'the game starts and sizes its canvas');
  console.log(`     first frame after ${((Date.now() - loadStarted) / 1000).toFixed(1)} s (page, data and wasm loaded)`);
  await waitForNode('qiqiu3_start', -1, 'the title screen shows its third balloon');
  console.log(`     title screen after ${((Date.now() - loadStarted) / 1000).toFixed(1)} s`);
  await new Promise((resolve) => setTimeout(resolve, 1500));  // the title drops in
  let canvas = await canvasBox();
  check(Math.abs(canvas.width / canvas.height - 0.75) < 0.01, `the canvas is 3:4 (${canvas.width}x${canvas.height})`);
  const title = await shoot('1-title');
  check(near(title.at(5, VIEWPORT.height / 2), PAGE_BACKGROUND), 'the page shows as bars beside the canvas');
  check(colourCount(title, canvas) > 20, 'the title screen is drawn');
  check(await audioState() === 'suspended', 'audio waits for the first touch');

  // The third balloon, touched: the street.
  const balloon = centre(await nodeBox('qiqiu3_start'));
  let mark = consoleLines.length;
  await page.touchscreen.tap(balloon.x, balloon.y);
  await waitForLine(/^JAVA: showChartBoostJNI/, 'the balloon leads to the street (its interstitial is asked for)', mark);
  await waitForNode('mogu_jiejing', -1, 'the street shows its shops');
  await new Promise((resolve) => setTimeout(resolve, 1000));
  check(await audioState() === 'running', 'audio runs after the first touch');
  const street = await shoot('2-street-ad');
  check(cardShown(street, canvas), 'the placeholder interstitial covers the street');
  check(consoleLines.filter((line) => line.startsWith('JAVA: showChartBoostJNI')).length === 1,
    'one touch acted once (one stage change)');

  // Its X closes it, clicked with the mouse.
  const close = designPoint(canvas, 240, -140);
  await page.mouse.click(close.x, close.y);
  await new Promise((resolve) => setTimeout(resolve, 800));
  const streetShot = await shoot('3-street');
  check(!cardShown(streetShot, canvas), 'a mouse click on the X closes the interstitial');
  check(difference(title, streetShot, canvas) > 20, 'the street looks unlike the title screen');

  // A shop that is open and on screen.
  let shop = null;
  for (const tag of [1, 2, 3, 5, 6]) {
    const box = await nodeBox('mogu_jiejing', tag);
    if (box && inside(centre(box), canvas)) { shop = centre(box); break; }
  }
  if (check(shop !== null, 'a shop is on screen')) {
    mark = consoleLines.length;
    await page.touchscreen.tap(shop.x, shop.y);
    await waitForLine(/^JAVA: showAdmobJNI/, 'the shop opens its stage (it shows the banner)', mark);
    await new Promise((resolve) => setTimeout(resolve, 2500));
    const stage = await shoot('4-shop');
    check(difference(streetShot, stage, canvas) > 20, 'the shop looks unlike the street');
    check(cardShown(stage, canvas), "the shop's interstitial covers it");
    await page.touchscreen.tap(close.x, close.y);
    await new Promise((resolve) => setTimeout(resolve, 500));
    const shopShot = await shoot('5-shop');
    check(!cardShown(shopShot, canvas), 'a touch on the X closes it');
    // The banner, no longer dimmed by the card: most of a row of points across the 768 x 90 strip
    // look as in its picture (scaling blurs a few).
    const s = Math.min(canvas.width / 768, canvas.height / 1024);
    const alike = [30, 110, 190, 270, 350, 430, 510, 590, 670, 740].filter((x) => near(
      shopShot.at(Math.floor(canvas.x + (canvas.width - 768 * s) / 2 + x * s), Math.floor(canvas.y + canvas.height - 84 * s)),
      assetPixel('host_ad_banner.png', x, 6), 24)).length;
    check(alike >= 7, `the banner placeholder is at the bottom (${alike} of 10 points alike)`);

    // The camera of the button bar: the photo is offered as a PNG download, also when mailed.
    const downloads = path.resolve(outDir, 'downloads');
    fs.rmSync(downloads, { recursive: true, force: true });
    fs.mkdirSync(downloads);
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    const tapNode = async (name) => {
      await waitForNode(name, -1, `"${name}" is shown`);
      await new Promise((resolve) => setTimeout(resolve, 700));  // it may still be sliding in
      const box = await nodeBox(name);
      if (box) await page.touchscreen.tap(centre(box).x, centre(box).y);
    };
    await tapNode('setup');
    await tapNode('camera');
    mark = consoleLines.length;
    await tapNode('print_photos.png');
    await waitForLine(/^JAVA: savePrintScreen/, 'the photo button saves the picture', mark);
    const downloaded = async () => {
      for (let i = 0; i < 50; i++) {
        const files = fs.readdirSync(downloads).filter((name) => name.endsWith('.png'));
        if (files.length) return path.join(downloads, files[0]);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      return null;
    };
    const photo = await downloaded();
    if (check(photo !== null, 'the photo arrives as a download')) {
      const picture = decodePng(fs.readFileSync(photo));
      check(picture.width === canvas.pixels && colourCount(picture, { x: 0, y: 0, width: picture.width, height: picture.height }) > 20,
        `the download is the game's picture (${path.basename(photo)}, ${picture.width}x${picture.height})`);
      fs.rmSync(photo);
    }
    mark = consoleLines.length;
    await tapNode('print_email.png');
    // The grown-up's gate asks for a number in words; typing its two digits answers.
    await waitForNode('gate_bg.png', -1, "the mail button asks a grown-up first");
    let asked = null;
    for (let n = 21; n <= 99 && asked === null; n++) {
      if (n % 10 !== 0 && await nodeBox(`gate_q_${n}.png`)) asked = n;
    }
    check(asked !== null && !consoleLines.slice(mark).some((line) => /sendEmailPrintScreen/.test(line)),
      'nothing is mailed while the gate asks');
    if (asked !== null) await page.keyboard.type(String(asked));
    await waitForLine(/^JAVA: sendEmailPrintScreen/, 'the right number typed mails the picture', mark);
    check(await downloaded() !== null, 'mailing downloads the picture to attach it by hand');
    check(mailto.length === 1 && /subject=Our%20wedding%20picture&body=.*attach.*confetti-lane-1\.png/.test(mailto[0]),
      'mailing opens a mailto: message that asks to attach the picture');
    await tapNode('print_close.png');
    await new Promise((resolve) => setTimeout(resolve, 800));
    const closeAd = async () => {  // closing the photo panel brings an interstitial back
      if (cardShown(await shoot('5-photo-closed'), canvas)) await page.touchscreen.tap(close.x, close.y);
      await new Promise((resolve) => setTimeout(resolve, 500));
    };
    await closeAd();
  }

  // The Back key asks whether to leave: Escape, and the browser's back gesture; Escape says no.
  for (const [what, press] of [['Escape', () => page.keyboard.press('Escape')], ['the back gesture', () => page.goBack()]]) {
    mark = consoleLines.length;
    await press();
    await waitForLine(/^JAVA: showMessage/, `${what} is the Back key (the exit question is asked for)`, mark);
    await new Promise((resolve) => setTimeout(resolve, 300));
    check(cardShown(await shoot('6-question'), canvas, 'host_leave_bg.png'), `the exit question is in the page after ${what}`);
    await page.keyboard.press('Escape');
    await new Promise((resolve) => setTimeout(resolve, 300));
    check(!cardShown(await shoot('7-answered'), canvas, 'host_leave_bg.png'), `Escape answers no after ${what}`);
  }

  // Hiding the tab sends the game to the background, showing it brings it back.
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  mark = consoleLines.length;
  await setHidden(true);
  await waitForLine(/in the background/, 'a hidden tab is the background notice', mark);
  await setHidden(false);
  await waitForLine(/in the foreground/, 'a shown tab is the foreground notice', mark);

  // The page follows a resize (a portrait page is the canvas whole) and the device pixel ratio.
  await page.setViewport({ ...VIEWPORT, width: 500, height: 900, deviceScaleFactor: 2 });
  await new Promise((resolve) => setTimeout(resolve, 500));
  canvas = await canvasBox();
  check(Math.abs(canvas.width - 500) <= 1 && Math.abs(canvas.height - 900) <= 1,
    `the canvas follows a resize (${canvas.width}x${canvas.height})`);
  check(canvas.pixels === 2 * canvas.width, `the canvas has two device pixels to a CSS pixel (${canvas.pixels} wide)`);
  const resized = await shoot('8-resized');
  check(colourCount(resized, { x: canvas.x * 2, y: canvas.y * 2, width: canvas.width * 2, height: canvas.height * 2 }) > 20,
    'the game is drawn in the resized canvas');
  await page.setViewport(VIEWPORT);

  // Yes to the exit question: the page says goodbye in the game's pictures, with a way to play again.
  mark = consoleLines.length;
  await page.keyboard.press('Escape');
  await waitForLine(/^JAVA: showMessage/, 'Escape asks again', mark);
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.keyboard.press('Enter');
  await waitForLine(/^WEB: the player left the game/, 'Enter says yes: the player leaves', mark);
  await new Promise((resolve) => setTimeout(resolve, 500));
  const farewell = await page.evaluate(() => ['thanks', 'again'].map((id) => {
    const picture = document.getElementById(id);
    return picture.offsetParent !== null && picture.complete && picture.naturalWidth > 0;
  }));
  check(farewell[0] && farewell[1], '"Thank you for playing!" and "Play again" are shown, in the game\'s pictures');
  await shoot('8b-farewell');

  // A browser without WebGL: the game draws in software.
  const plain = await browser.createBrowserContext();
  await page.close();
  page = await plain.newPage();
  await page.setViewport(VIEWPORT);
  page.on('console', (message) => {
    consoleLines.push(message.text());
    if (message.type() === 'error') failures.push(`console error without WebGL: ${message.text()}`);
  });
  await page.evaluateOnNewDocument(() => {
    const context = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
      return /webgl/.test(type) ? null : context.call(this, type, ...rest);
    };
  });
  mark = consoleLines.length;
  await page.goto(`${pageUrl}?verbose`, { waitUntil: 'load' });
  await waitForLine(/no accelerated renderer, drawing in software/, 'without WebGL the game draws in software', mark);
  await waitForNode('qiqiu3_start', -1, 'the title screen comes without WebGL');
  await new Promise((resolve) => setTimeout(resolve, 1500));
  check(colourCount(await shoot('9-software-title'), await canvasBox()) > 20, 'the software renderer draws the title screen');

  // A phone and a tablet, upright then turned and back: an upright page is the canvas whole, a turned
  // one its largest 3:4 box; the canvas has the screen's pixels, and the tool panel's bottom row (the
  // tools' shadows, "yingzi") stays on screen.
  const expectedCanvas = (width, height) => {
    if (width / height > 0.75) return { width: Math.floor(height * 0.75), height };
    return { width, height: Math.min(height, Math.floor(width * 21 / 9)) };
  };
  for (const device of [{ width: 390, height: 844, ratio: 3 }, { width: 768, height: 1024, ratio: 2 }]) {
    const name = `${device.width}x${device.height}@${device.ratio}`;
    const context = await browser.createBrowserContext();
    await page.close();
    page = await context.newPage();
    const upright = { width: device.width, height: device.height, deviceScaleFactor: device.ratio, hasTouch: true, isMobile: true };
    await page.setViewport(upright);
    page.on('console', (message) => {
      consoleLines.push(message.text());
      if (message.type() === 'error') failures.push(`console error at ${name}: ${message.text()}`);
    });
    await page.goto(`${pageUrl}?verbose`, { waitUntil: 'load' });
    await waitForNode('qiqiu3_start', -1, `${name}: the title screen`);
    await new Promise((resolve) => setTimeout(resolve, 2500));
    const balloonAt = centre(await nodeBox('qiqiu3_start'));
    await page.touchscreen.tap(balloonAt.x, balloonAt.y);
    await waitForNode('mogu_jiejing', -1, `${name}: the street`);
    await new Promise((resolve) => setTimeout(resolve, 1500));
    let shopAt = null;
    for (const tag of [1, 2]) {
      const box = await nodeBox('mogu_jiejing', tag);
      if (box && inside(centre(box), await canvasBox())) { shopAt = centre(box); break; }
    }
    if (!check(shopAt !== null, `${name}: the hair wash or the facial treatment is on screen`)) continue;
    await page.touchscreen.tap(shopAt.x, shopAt.y);
    await waitForNode('yingzi', -1, `${name}: the stage shows its tool panel`);
    await new Promise((resolve) => setTimeout(resolve, 2500));
    const views = [['upright', upright], ['turned', { ...upright, width: device.height, height: device.width, isLandscape: true }],
      ['upright again', upright]];
    for (const [how, viewport] of views) {
      await page.setViewport(viewport);
      await new Promise((resolve) => setTimeout(resolve, 800));
      const box = await canvasBox();
      const wanted = expectedCanvas(viewport.width, viewport.height);
      check(Math.abs(box.width - wanted.width) <= 1 && Math.abs(box.height - wanted.height) <= 1 &&
        Math.abs(box.x - (viewport.width - wanted.width) / 2) <= 1,
        `${name} ${how}: the canvas is ${wanted.width}x${wanted.height}, centred (${box.width}x${box.height} at ${box.x})`);
      check(Math.abs(box.pixels - box.width * device.ratio) <= device.ratio,
        `${name} ${how}: ${device.ratio} device pixels to a CSS pixel (${box.pixels} wide)`);
      const row = await nodeBox('yingzi');
      check(row !== null && row.y >= 0 && row.y + row.height <= viewport.height + 0.5 && row.x >= 0 &&
        row.x + row.width <= viewport.width + 0.5,
        `${name} ${how}: the tool panel's bottom row is on screen`);
      await shoot(`10-${name}-${how.replace(' ', '-')}`);
    }
  }

  // --- On a phone's connection: 10 Mbit/s down, 40 ms latency, a browser that has never seen the page.
  // Times to the logo, the title and the street, then every stage in the street's order entered as its
  // shop enters it, each stage's first frame and the longest frame of its change (requestAnimationFrame
  // times); the whole download. Then a second visit with no network: the street and a stage play.
  await page.close();
  const phone = await browser.createBrowserContext();
  page = await phone.newPage();
  await page.setViewport(VIEWPORT);
  page.on('console', (message) => {
    consoleLines.push(message.text());
    if (message.type() === 'error') failures.push(`console error on the slow connection: ${message.text()}`);
  });
  page.on('pageerror', (error) => failures.push(`page error on the slow connection: ${error.message}`));
  await page.evaluateOnNewDocument(() => {
    // Every frame's time, and the first frame that shows each node asked for.
    window.probe = { frames: [], firstShown: {}, watch: ['logo.png', 'bg_start', 'mogu_jiejing'] };
    const frame = (time) => {
      probe.frames.push(time);
      if (typeof Module !== 'undefined' && Module.calledRun) {
        for (const name of probe.watch) {
          if (!(name in probe.firstShown) &&
              Module.ccall('wedding_node_box', 'number', ['string', 'number'], [name, -1]) !== 0)
            probe.firstShown[name] = time;
        }
      }
      if (probe.change && !probe.change.end && typeof Module !== 'undefined' &&
          Module.ccall('wedding_changing_stage', 'number', [], []) === 0)
        probe.change.end = time;
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 });
  let downloaded = 0;
  cdp.on('Network.loadingFinished', (event) => { downloaded += event.encodedDataLength; });
  // Figures beside their goals. Measured, not checked: timings on a shared machine would make the
  // run's answer depend on its load (bench/ is where speed is held to account).
  const figures = [];
  const figure = (what, value, goal, unit) => {
    figures.push(`${what.padEnd(34)} ${value.toFixed(unit === 'MB' ? 2 : 0).padStart(8)} ${unit}   goal ${goal} ${unit}` +
                 (value <= goal ? '' : '   (not met)'));
  };
  await page.goto(`${pageUrl}?verbose`, { waitUntil: 'load' });
  await page.waitForFunction(() => 'bg_start' in probe.firstShown, { timeout: 60000, polling: 100 });
  const shown = await page.evaluate(() => probe.firstShown);
  figure('time to the logo', shown['logo.png'], 1500, 'ms');
  figure('time to the title', shown['bg_start'], 3000, 'ms');
  // The frames of the title with nothing changing, for comparing the stage changes' frames with.
  await new Promise((resolve) => setTimeout(resolve, 2500));
  const idle = await page.evaluate(() => {
    const frames = probe.frames.slice(-60);
    let longest = 0;
    for (let i = 1; i < frames.length; i++) longest = Math.max(longest, frames[i] - frames[i - 1]);
    return { longest, mean: (frames[frames.length - 1] - frames[0]) / (frames.length - 1) };
  });
  figures.push(`${'the title, idle'.padEnd(34)} mean frame ${idle.mean.toFixed(0)} ms, longest ${idle.longest.toFixed(0)} ms`);
  // Enters a stage as its shop does and waits until its curtain is down: the time until then and the
  // longest frame from the start of the change.
  const enter = async (type, shotWhileWaiting) => {
    await page.evaluate((type) => {
      probe.change = { start: performance.now() };
      Module.ccall('wedding_enter_stage', 'number', ['number'], [type]);
    }, type);
    if (shotWhileWaiting) {
      await new Promise((resolve) => setTimeout(resolve, 1500));
      await shoot(shotWhileWaiting);
    }
    await page.waitForFunction(() => probe.change.end, { timeout: 60000, polling: 50 });
    return page.evaluate(() => {
      const { start, end } = probe.change;
      const frames = probe.frames.filter((time) => time >= start && time <= end);
      let longest = 0;
      for (let i = 1; i < frames.length; i++) longest = Math.max(longest, frames[i] - frames[i - 1]);
      return { down: end - start, longest, at: start };
    });
  };
  // At once to the last shop, whose files are not in yet: its curtain waits for them. Then every
  // stage in the street's order (the hair styling and the makeup follow their shops' first stages).
  mark = consoleLines.length;
  const stages = [['show, before its files', 13], ['street', 3], ['hair wash', 5], ['hair styling', 6],
                  ['facial mask', 8], ['makeup', 9], ['bride', 10], ['bridesmaid', 11], ['groom and room', 12],
                  ['show', 13], ['street again', 3]];
  let longestOfAll = 0;
  for (const [index, [name, type]] of stages.entries()) {
    const change = await enter(type, index === 0 ? '11-slow-curtain' : null);
    longestOfAll = Math.max(longestOfAll, change.longest);
    figures.push(`${('to the ' + name).padEnd(34)} at ${(change.at / 1000).toFixed(1).padStart(5)} s   ` +
                 `curtain down after ${change.down.toFixed(0).padStart(5)} ms   longest frame ${change.longest.toFixed(0)} ms`);
  }
  check(consoleLines.slice(mark).some((line) => /LOADER: waiting for the files of the next stage/.test(line)),
    'a stage whose files are not in yet waits under its curtain');
  figure('longest frame of a stage change', longestOfAll, 50, 'ms');
  await page.waitForFunction(() => GamePackages.isIn('*'), { timeout: 60000, polling: 200 });
  figure('the whole download', downloaded / 1e6, 6, 'MB');
  console.log('     on 10 Mbit/s with 40 ms latency:\n       ' + figures.join('\n       '));

  // The second visit, offline: the service worker answers.
  check(await page.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
    new Promise((resolve) => setTimeout(() => resolve(false), 20000))])), 'the service worker is ready after one visit');
  await cdp.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  mark = consoleLines.length;
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => 'bg_start' in probe.firstShown, { timeout: 20000, polling: 100 })
    .then(() => check(true, 'offline, a second visit shows the title'),
          () => check(false, 'offline, a second visit shows the title'));
  for (const [name, type] of [['the street', 3], ['the makeup stage', 9]]) {
    await enter(type);
    check(!consoleLines.slice(mark).some((line) => /cannot load|could not fetch/.test(line)),
      `offline, ${name} plays with every file there`);
  }
  check(await page.evaluate(() => Module.ccall('wedding_node_box', 'number', ['string', 'number'], ['mogu_jiejing', -1]) === 0),
    'offline, the makeup stage replaced the street');

  // A package that cannot be fetched: tried again, the page says it waits for the connection, the game
  // plays on; once the line is back the package comes and the notice goes.
  await page.close();
  const flaky = await browser.createBrowserContext();
  page = await flaky.newPage();
  await page.setViewport(VIEWPORT);
  let refused = 0, lineBack = false;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    if (!lineBack && /packages\/hair-/.test(request.url())) {
      refused++;
      request.abort('internetdisconnected');
    } else {
      request.continue();
    }
  });
  page.on('pageerror', (error) => failures.push(`page error with a package refused: ${error.message}`));
  await page.goto(`${pageUrl}?verbose`, { waitUntil: 'load' });
  const noticeShown = () => page.evaluate(() => getComputedStyle(document.getElementById('offline')).display !== 'none');
  await page.waitForFunction(() => getComputedStyle(document.getElementById('offline')).display !== 'none',
    { timeout: 20000, polling: 100 }).catch(() => {});
  check(refused >= 3 && await noticeShown(), `a refused package is tried again, then the page says so (${refused} tries)`);
  await waitForNode('qiqiu3_start', -1, 'the title plays while a package is refused');
  await shoot('12-waiting-for-the-connection');
  lineBack = true;
  const back = await page.waitForFunction(() => GamePackages.isIn('*'), { timeout: 20000, polling: 200 })
    .then(() => true, () => false);
  check(back && !await noticeShown(), 'once the line is back the package comes and the notice goes');
} catch (error) {
  failures.push(`the test stopped: ${error.stack || error}`);
} finally {
  await browser.close();
}
fs.writeFileSync(path.join(outDir, 'console.txt'), consoleLines.join('\n') + '\n');
if (failures.length) {
  console.log(`browser test: ${failures.length} failure(s):\n  ${failures.join('\n  ')}`);
  process.exit(1);
}
console.log('browser test: passed');
