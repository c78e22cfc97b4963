// SPDX-License-Identifier: MIT
// Starts the game in the page: fetches its WebAssembly module and the
// bitmap strikes with a progress bar, hands both to Qt's loader, keeps the
// game's keys and right button from the browser, and when the game ends (or
// cannot start) says so, in Chinese, with one button that starts it again.
(() => {
    "use strict";
    const $ = (id) => document.getElementById(id);
    const screen = $("screen"), status = $("status"), message = $("message");
    const bar = $("bar"), percent = $("percent"), restart = $("restart");

    // The title says it too, where a glance at the tab shows it.
    const show = (text, withButton, title) => {
        message.textContent = text;
        document.title = "Zembra：" + title;
        bar.hidden = percent.hidden = true;
        restart.hidden = !withButton;
        status.hidden = false;
        if (withButton)
            restart.focus();
    };
    restart.addEventListener("click", () => location.reload());

    // The keys the game uses are the game's: no reload on F5, no find on F3,
    // no scrolling on Space and the arrows. Other keys stay the browser's.
    const gameKeys = new Set(["F2", "F3", "F4", "F5", "F6", "Space", "ArrowLeft", "ArrowRight", "ArrowUp",
                              "ArrowDown", "KeyE", "ControlLeft", "ControlRight"]);
    const gameKey = (e) => !e.altKey && !e.metaKey && (e.ctrlKey ? e.code === "KeyX" || e.code.startsWith("Control")
                                                                 : gameKeys.has(e.code));
    let running = false;
    for (const type of ["keydown", "keyup"])
        window.addEventListener(type, (e) => { if (running && gameKey(e)) e.preventDefault(); }, true);
    // The right button opens the game's own menu, never the browser's.
    screen.addEventListener("contextmenu", (e) => e.preventDefault());

    if (typeof WebAssembly !== "object" || typeof WebAssembly.compile !== "function") {
        show("这个浏览器不支持 WebAssembly，无法运行游戏。请换用新版的 Chrome、Firefox、Edge 或 Safari。", false,
             "无法运行");
        return;
    }
    if (typeof qtLoad !== "function" || typeof zembra_entry !== "function") {
        show("游戏的文件没有载入（qtloader.js、zembra.js）。请检查网络，然后重新载入页面。", true, "载入失败");
        return;
    }

    // Fetches a file whole, counting its bytes as they arrive.
    const fetchCounted = async (url, counted) => {
        const response = await fetch(url);
        if (!response.ok)
            throw new Error(`${url}: HTTP ${response.status}`);
        if (!response.body)
            return new Uint8Array(await response.arrayBuffer());
        const reader = response.body.getReader();
        const parts = [];
        let length = 0;
        for (;;) {
            const { done, value } = await reader.read();
            if (done)
                break;
            parts.push(value);
            length += value.length;
            counted(value.length);
        }
        const whole = new Uint8Array(length);
        let at = 0;
        for (const part of parts) {
            whole.set(part, at);
            at += part.length;
        }
        return whole;
    };

    const start = async () => {
        // files.json gives each file's size as it is stored: fetched
        // compressed, the bytes counted are the unpacked ones.
        const manifest = await (await fetch("files.json")).json();
        const total = Object.values(manifest.sizes).reduce((a, b) => a + b, 0);
        let received = 0;
        const counted = (n) => {
            received += n;
            const share = Math.min(100, Math.floor((100 * received) / total));
            bar.firstElementChild.style.width = share + "%";
            percent.textContent = share + "%";
        };
        // The strikes are optional: without them the game draws outlines.
        const strikes = Promise.all(manifest.strikes.map((name) =>
            fetchCounted("fonts/" + name, counted).then((bytes) => [name, bytes], () => null)));
        const module = fetchCounted("zembra.wasm", counted).then((bytes) => WebAssembly.compile(bytes));
        const fonts = (await strikes).filter(Boolean);
        await module;
        running = true;
        await qtLoad({
            preRun: [(instance) => {
                instance.FS.mkdir("/fonts");
                for (const [name, bytes] of fonts)
                    instance.FS.writeFile("/fonts/" + name, bytes);
            }],
            qt: {
                containerElements: [screen],
                module,
                entryFunction: zembra_entry,
                // The game draws in its own faces only: none of the machine's.
                localFonts: { familiesCollection: "NoFontFamilies" },
                onLoaded: () => { status.hidden = true; },
                onExit: (exit) => {
                    running = false;
                    screen.replaceChildren();
                    if (exit.crashed)
                        show("游戏出错，已经停止：" + (exit.text || "未知错误"), true, "出错");
                    else
                        show("游戏已结束。", true, "游戏已结束");
                },
            },
        });
    };
    start().catch((error) => {
        running = false;
        show("游戏载入失败：" + error.message + "。请检查网络，然后重新载入页面。", true, "载入失败");
    });
})();
