// Draws the app's icons (icon-192.png, icon-512.png, and the maskable icon-maskable-512.png with room around
// the picture) from icon.svg, in Debian's Chromium, as greys: black stands for the theme's primary colour and
// white for the colour on it, which the build puts in their place (web/build-theme.mjs). Then made small: the flat colours of the picture fit a palette,
// which Debian's pngquant finds (what it changes no eye sees), and optipng packs the pixels tighter. Run it
// again after changing icon.svg (apt-get install pngquant optipng first):
//   node web/make-icons.mjs
import {execFileSync} from 'node:child_process';
import {readFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const svg = readFileSync(path.join(here, 'icon.svg'), 'utf8');
const browser = await chromium.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium'});
const page = await browser.newPage();
for (const [name, size, padding] of [['icon-192.png', 192, 0], ['icon-512.png', 512, 0],
  ['icon-maskable-512.png', 512, 0.1]]) {
  await page.setViewportSize({width: size, height: size});
  const background = padding > 0 ? "#000" : "transparent";  // a maskable icon fills its square
  await page.setContent(`<body style="margin:0;background:${background}"><div style="padding:${size * padding}px">` +
    `<div style="width:${size * (1 - 2 * padding)}px;height:${size * (1 - 2 * padding)}px">${svg}</div></div>` +
    '<style>svg{width:100%;height:100%;display:block}</style></body>');
  const file = path.join(here, name);
  await page.screenshot({path: file, omitBackground: padding === 0});
  execFileSync('pngquant', ['--quality=90-100', '--speed', '1', '--strip', '--force', '--output', file, file]);
  execFileSync('optipng', ['-quiet', '-o7', file]);
}
await browser.close();
