// Opens a zoomable web page in headless Chromium, driven through the
// DevTools protocol over a pipe (no other package needed), and reports on
// it as JSON on standard output:
//   node pagecheck.js CHROMIUM URL OUT_DIR REQUESTS_JSON
// REQUESTS_JSON: {"views": [{"x": X, "y": Y, "zoom": Z}, ...],
//                 "hovers": [{"x": X, "y": Y}, ...], "taps": [{"x": X, "y": Y}, ...]}
// in mosaic pixels (zoom 1: one mosaic pixel a screen pixel). For each view
// the page is zoomed there by script, drawn in full, and a screenshot saved
// as OUT_DIR/view-N.png; the report gives the mosaic point at the
// screenshot's pixel (0, 0) and the mosaic pixels per screen pixel. For
// each hover the mouse is moved over the point, for each tap a finger taps
// it, and the report gives the name label's text, whether it shows and how
// many elements it holds.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [chromium, url, outDir, requestsJson] = process.argv.slice(2);
const requests = JSON.parse(requestsJson);
const width = 800;
const height = 600;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tesselon-pagecheck-'));
const browser = spawn(chromium, [
    '--headless=new', '--remote-debugging-pipe', '--no-sandbox', '--disable-gpu',
    '--no-first-run', '--no-default-browser-check', '--disable-extensions',
    '--hide-scrollbars', '--mute-audio', '--force-device-scale-factor=1',
    '--user-data-dir=' + profile, '--window-size=' + width + ',' + height, 'about:blank'
], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });

let browserLog = '';
browser.stderr.on('data', (chunk) => { browserLog += chunk.toString(); });

function finish(code, report) {
    if (report)
        process.stdout.write(JSON.stringify(report) + '\n');
    try { browser.kill('SIGKILL'); } catch (e) { /* gone already */ }
    try { fs.rmSync(profile, { recursive: true, force: true }); } catch (e) { /* best effort */ }
    process.exit(code);
}

function die(message) {
    process.stderr.write('pagecheck: ' + message + '\n' + browserLog.slice(-2000) + '\n');
    finish(1);
}

browser.on('error', (error) => die('cannot start ' + chromium + ': ' + error.message));
browser.on('exit', (code) => die('the browser ended early (status ' + code + ')'));
setTimeout(() => die('timed out'), 90000).unref();

// The protocol: JSON messages, each ended by a NUL byte; the browser reads
// from descriptor 3 and writes to descriptor 4.
let nextId = 1;
const pending = new Map();
let received = Buffer.alloc(0);
browser.stdio[4].on('data', (chunk) => {
    received = Buffer.concat([received, chunk]);
    let end;
    while ((end = received.indexOf(0)) >= 0) {
        const message = JSON.parse(received.subarray(0, end).toString('utf8'));
        received = received.subarray(end + 1);
        if (message.id && pending.has(message.id)) {
            const { resolve, reject, method } = pending.get(message.id);
            pending.delete(message.id);
            if (message.error)
                reject(new Error(method + ': ' + message.error.message));
            else
                resolve(message.result);
        }
    }
});

function send(method, params, sessionId) {
    const id = nextId++;
    const message = { id, method, params: params || {} };
    if (sessionId)
        message.sessionId = sessionId;
    browser.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => pending.set(id, { resolve, reject, method }));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function main() {
    const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const call = (method, params) => send(method, params, sessionId);
    const evaluate = async (expression) => {
        const result = await call('Runtime.evaluate',
                                  { expression, awaitPromise: true, returnByValue: true });
        if (result.exceptionDetails)
            throw new Error('page script failed: ' + JSON.stringify(result.exceptionDetails));
        return result.result.value;
    };

    await call('Emulation.setDeviceMetricsOverride',
               { width, height, deviceScaleFactor: 1, mobile: false });
    await call('Page.enable');
    await call('Page.navigate', { url });

    // Drawn in full: every tile the view needs is loaded and drawn, twice
    // in a row a little apart.
    const waitDrawn = async () => {
        let steady = 0;
        for (let i = 0; i < 400 && steady < 3; ++i) {
            await sleep(100);
            const drawn = await evaluate(
                '(function () { var v = window.tesselonViewer;'
                + ' if (!v || v.world.getItemCount() < 1) return false;'
                + ' var item = v.world.getItemAt(0);'
                + ' return item.getFullyLoaded() && !v.world.needsDraw(); })()');
            steady = drawn ? steady + 1 : 0;
        }
        if (steady < 3)
            throw new Error('the viewer did not finish drawing');
    };
    await waitDrawn();

    const report = { views: [], hovers: [], taps: [] };
    const views = requests.views || [];
    for (let i = 0; i < views.length; ++i) {
        const view = views[i];
        await evaluate('(function () { var v = window.tesselonViewer.viewport;'
                       + ' var centre = v.imageToViewportCoordinates(' + view.x + ', ' + view.y + ');'
                       + ' v.zoomTo(v.imageToViewportZoom(' + view.zoom + '), centre, true);'
                       + ' v.panTo(centre, true); return true; })()');
        await waitDrawn();
        const mapping = await evaluate(
            '(function () { var v = window.tesselonViewer.viewport;'
            + ' var box = window.tesselonViewer.element.getBoundingClientRect();'
            + ' var a = v.viewerElementToImageCoordinates(new OpenSeadragon.Point(-box.left, -box.top));'
            + ' var b = v.viewerElementToImageCoordinates(new OpenSeadragon.Point(100 - box.left, 100 - box.top));'
            + ' return { x: a.x, y: a.y, scale: (b.x - a.x) / 100 }; })()');
        const shot = await call('Page.captureScreenshot', { format: 'png' });
        const file = path.join(outDir, 'view-' + i + '.png');
        fs.writeFileSync(file, Buffer.from(shot.data, 'base64'));
        report.views.push({ file, x: mapping.x, y: mapping.y, scale: mapping.scale });
    }

    const labelState = '(function () { var l = document.getElementById("tile-name");'
        + ' return { text: l.textContent, shown: !l.hidden, elements: l.children.length }; })()';
    const screenPoint = (point) => evaluate(
        '(function () { var v = window.tesselonViewer;'
        + ' var box = v.element.getBoundingClientRect();'
        + ' var p = v.viewport.imageToViewerElementCoordinates(new OpenSeadragon.Point('
        + point.x + ', ' + point.y + '));'
        + ' return { x: box.left + p.x, y: box.top + p.y }; })()');

    for (const hover of requests.hovers || []) {
        const at = await screenPoint(hover);
        await call('Input.dispatchMouseEvent', { type: 'mouseMoved', x: at.x, y: at.y });
        await sleep(50);
        report.hovers.push(await evaluate(labelState));
    }
    // Move the mouse away, so the label is hidden before the taps.
    await call('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 1, y: 1 });
    await call('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 1 });
    for (const tap of requests.taps || []) {
        const at = await screenPoint(tap);
        await call('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y }] });
        await call('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await sleep(100);
        report.taps.push(await evaluate(labelState));
    }
    return report;
}

main().then((report) => finish(0, report), (error) => die(error.message));
