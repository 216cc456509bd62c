// The class results page in a real browser, as a teacher sees it: Debian's Chromium, headless,
// driven by puppeteer-core, with a class of 30 (tests/results/make_class.py).
//
//   node page_test.mjs EGE_RESULTS TEMPLATE_REPORT OTHER_TEST_REPORT
//
// At every width from a small phone's to a wide monitor's the page scrolls only downwards and
// shows no text below 11 px; axe-core finds nothing against WCAG 2.2 AA on a laptop or a phone;
// printed on A4 the chart keeps its legend, each block of a question or of a student's answers
// stays on one page, and the students' table repeats its head on every page it runs onto.
// CHROMIUM names the browser where it is not `chromium` on PATH.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const [program, ...templates] = process.argv.slice(2);
// A phone, the page's own breakpoints either side, a tablet, laptops and a wide monitor.
const widths = [320, 390, 480, 481, 719, 720, 1024, 1366, 1920];
const smallestText = 11;
const wcag = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

function onPath(name) {
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
        const candidate = path.join(folder, name);
        if (fs.existsSync(candidate)) {
            return candidate;
        }
    }
    throw new Error(`${name} is not on PATH; set CHROMIUM`);
}

let work;
let browser;
let pageUrl;

before(async () => {
    work = fs.mkdtempSync(path.join(os.tmpdir(), 'ege-results-browser-'));
    const folder = path.join(work, '10А');
    execFileSync('/usr/bin/python3', [path.join(here, '../results/make_class.py'), program, ...templates, folder]);
    pageUrl = 'file://' + path.join(folder, 'Итоги класса.html');
    // No background connections (the machine may have no network), a profile of its own; the
    // sandbox is left on but for root, as whom Chromium does not start with it.
    const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--disable-quic'];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');
    }
    browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || onPath('chromium'),
        headless: true,
        args,
        userDataDir: path.join(work, 'profile'),
    });
});

after(async () => {
    await browser?.close();
    fs.rmSync(work, {recursive: true, force: true});
});

async function open(width) {
    const page = await browser.newPage();
    await page.setBypassCSP(true);  // for axe-core's script; the page itself runs none
    await page.setViewport({width, height: 900});
    await page.goto(pageUrl, {waitUntil: 'load'});
    return page;
}

// The smallest font size of any text shown (laid out, and not clipped to a pixel for screen
// readers only), in CSS pixels as drawn: a drawing's text scaled with the drawing.
function smallestShownText() {
    const shown = (node) => {
        const range = document.createRange();
        range.selectNodeContents(node);
        if (![...range.getClientRects()].some((box) => box.width > 0 && box.height > 0)) {
            return false;
        }
        for (let e = node.parentElement; e; e = e.parentElement) {
            const box = e.getBoundingClientRect();
            if (box.width <= 1 && box.height <= 1 && getComputedStyle(e).overflow === 'hidden') {
                return false;
            }
        }
        return true;
    };
    let smallest = {size: Infinity, text: ''};
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (!node.textContent.trim() || !shown(node)) {
            continue;
        }
        const element = node.parentElement;
        const scale = element.getScreenCTM ? element.getScreenCTM().a : 1;
        const size = parseFloat(getComputedStyle(element).fontSize) * scale;
        if (size < smallest.size) {
            smallest = {size, text: node.textContent.trim().slice(0, 40)};
        }
    }
    return smallest;
}

test('at every width the page scrolls only downwards, shows its pictures and no text below 11 px', async () => {
    for (const width of widths) {
        const page = await open(width);
        const {scrollWidth, clientWidth} = await page.evaluate(() => ({
            scrollWidth: document.documentElement.scrollWidth,
            clientWidth: document.documentElement.clientWidth,
        }));
        const smallest = await page.evaluate(smallestShownText);
        const broken = await page.evaluate(() => [...document.images].filter((i) => !i.complete || i.naturalWidth === 0).length);
        assert.equal(broken, 0, `${width} px: pictures not shown`);
        console.log(`${width} px: page ${scrollWidth} px wide, smallest text ${smallest.size} px («${smallest.text}»)`);
        assert.ok(scrollWidth <= clientWidth, `${width} px: the page is ${scrollWidth} px wide`);
        assert.ok(smallest.size >= smallestText, `${width} px: «${smallest.text}» at ${smallest.size} px`);
        await page.close();
    }
});

test('axe-core finds nothing against WCAG 2.2 AA, nor outside the landmarks', async () => {
    for (const width of [1366, 390]) {
        const page = await open(width);
        await page.evaluate(axeSource);
        const result = await page.evaluate((tags) => axe.run(document, {
            runOnly: {type: 'tag', values: [...tags, 'best-practice']},
        }), wcag);
        const found = result.violations.map((v) => `${v.id} (${v.nodes.length}): ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join('; ')}`);
        console.log(`${width} px: ${result.passes.length} rules passed, ${found.length} violated`);
        assert.deepEqual(found, [], `${width} px: ${found.join(" | ")}`);
        await page.close();
    }
});

// Marks at the start and at the end of each block that must stay on one page, as text the
// printed page carries.
function markBlocks() {
    const mark = (element, text, atEnd) => {
        const span = document.createElement('span');
        span.textContent = ` ${text} `;
        span.style.whiteSpace = 'nowrap';
        atEnd ? element.append(span) : element.prepend(span);
    };
    const blocks = [];
    const keep = (name, start, end) => {
        mark(start, `[${name}<]`, false);
        mark(end, `[${name}>]`, true);
        blocks.push(name);
    };
    document.querySelectorAll('figure').forEach((figure, i) => {
        keep(`chart${i}`, figure.querySelector('figcaption'), figure.lastElementChild);
    });
    // A block ends with its table's last row, or else with its last line.
    document.querySelectorAll('section').forEach((section, i) => {
        const row = section.querySelector(':scope > table:last-child > tbody > tr:last-child');
        keep(`block${i}`, section.firstElementChild, row ? row.lastElementChild : section);
    });
    const table = document.querySelector('table');
    mark(table.tHead.rows[0].cells[1], '[head]', false);
    const rows = [...table.tBodies[0].rows];
    rows.forEach((row, i) => mark(row.cells[1], `[row${i}]`, false));
    return {blocks, rows: rows.length, charts: document.querySelectorAll('figure').length};
}

test('on A4 the chart keeps its legend, blocks stay whole and the table repeats its head', async () => {
    const page = await open(1366);
    const marks = await page.evaluate(markBlocks);
    const pdf = path.join(process.env.EGE_KEEP_PDF ? os.tmpdir() : work, "page.pdf");
    await page.pdf({path: pdf, format: 'A4', printBackground: true, preferCSSPageSize: true});
    await page.close();
    const count = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf], {encoding: 'utf8'}))[1]);
    const pages = [];
    for (let n = 1; n <= count; ++n) {
        pages.push(execFileSync('pdftotext', ['-f', `${n}`, '-l', `${n}`, pdf, '-'], {encoding: 'utf8'}).replace(/\s+/g, ' '));
    }
    console.log(`printed on A4: ${count} pages`);
    assert.ok(marks.charts > 1, "a chart for each test");
    const pageOf = (text) => pages.findIndex((p) => p.includes(text));
    for (const block of marks.blocks) {
        const start = pageOf(`[${block}<]`);
        assert.ok(start >= 0, `${block} printed`);
        assert.equal(pageOf(`[${block}>]`), start, `${block} on one page`);
    }
    const rowPages = new Set();
    for (let i = 0; i < marks.rows; ++i) {
        rowPages.add(pageOf(`[row${i}]`));
    }
    assert.ok(rowPages.size > 1, 'the class of 30 runs onto a second page');
    for (const n of rowPages) {
        const head = pages[n].indexOf('[head]');
        assert.ok(head >= 0 && head < pages[n].search(/\[row\d+\]/), `the table's head on page ${n + 1}`);
    }
});
