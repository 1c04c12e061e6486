// Fits the window to the browser's window before the first paint and whenever either changes:
// the window is scaled as a whole to the largest size that fits, the "?" of the help beside it
// where there is room and below it otherwise, on whole device pixels so that its lines and
// the strip stay sharp. The page asks window.gasortFit() for the scale and hears of a new one
// by a "gasort-fit" event. Written into the page, not loaded, so that nothing waits for it.
(() => {
  const MARGIN = 8;
  const BESIDE = 40; // room for the "?" beside or below the window
  // Held upright, a phone shows the window this small or smaller; a line suggests turning it.
  const TURN_BELOW_SCALE = 0.9;
  const frame = document.getElementById("Form1");
  const root = document.documentElement;
  const design = { width: Number(frame.dataset.width), height: Number(frame.dataset.height) };
  let fitted = null;

  const largest = (width, height) =>
    Math.min(width / design.width, height / design.height);

  const fit = () => {
    const width = root.clientWidth;
    const height = root.clientHeight;
    const deviceRatio = window.devicePixelRatio || 1;
    const beside = largest(width - 2 * MARGIN - BESIDE, height - 2 * MARGIN);
    const below = largest(width - 2 * MARGIN, height - 2 * MARGIN - BESIDE);
    const scale = Math.max(0.05, beside, below);
    const snap = (value) => Math.max(0, Math.floor(value * deviceRatio) / deviceRatio);
    const shownWidth = design.width * scale;
    const shownHeight = design.height * scale;
    const left = snap((width - shownWidth - (beside >= below ? BESIDE : 0)) / 2);
    const top = snap((height - shownHeight - (beside >= below ? 0 : BESIDE)) / 2);
    frame.style.left = `${left}px`;
    frame.style.top = `${top}px`;
    frame.style.width = `${shownWidth}px`;
    frame.style.height = `${shownHeight}px`;
    const place = { left, top, width: shownWidth, height: shownHeight };
    for (const [name, value] of Object.entries(place)) {
      root.style.setProperty(`--window-${name}`, `${value}px`);
    }
    root.style.setProperty("--scale", String(scale));
    root.dataset.help = beside >= below ? "beside" : "below";
    root.classList.toggle("upright", height > width && scale < TURN_BELOW_SCALE);
    const ratio = scale * deviceRatio;
    if (fitted && fitted.ratio === ratio && fitted.deviceRatio === deviceRatio) return;
    fitted = { scale, ratio, deviceRatio };
    window.dispatchEvent(new CustomEvent("gasort-fit", { detail: fitted }));
  };

  // A new pixel ratio without a new size (another screen) is watched for as well.
  const watchRatio = () => {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    query.addEventListener("change", () => {
      fit();
      watchRatio();
    }, { once: true });
  };
  fit();
  watchRatio();
  window.addEventListener("resize", fit);
  window.gasortFit = () => fitted;
})();
