#!/usr/bin/env python3
"""Joins the page's modules into one classic script: each module becomes a function scope that
returns its exports, in an order where a module comes after those it imports. One file loads in
one request, and a classic script also runs in a page opened from a file, where a browser
refuses to load modules. The modules use one form of import and export, which this checks:

    import { a, b } from "./name.js";
    export function f / export async function f / export class C / export const X

Usage: bundle_page.py ENTRY.js OUT.js"""
import pathlib
import re
import sys

IMPORT = re.compile(r'^import \{([^}]*)\} from "\./([\w-]+\.js)";\n', re.M)
EXPORT = re.compile(r"^export (?:async function|function|class|const) (\w+)", re.M)
ANY_MODULE_SYNTAX = re.compile(r"^\s*(import|export)\b", re.M)


def read_module(path):
    text = path.read_text(encoding="utf-8")
    imports = [(names, target) for names, target in IMPORT.findall(text)]
    body = IMPORT.sub("", text)
    exports = EXPORT.findall(body)
    body = re.sub(r"^export ", "", body, flags=re.M)
    leftover = ANY_MODULE_SYNTAX.search(body)
    if leftover:
        line = body[:leftover.start()].count("\n") + 1
        raise SystemExit(f"{path}:{line}: an import or export this bundler does not take")
    return imports, exports, body


def ordered(entry):
    """The modules reachable from `entry`, each after those it imports."""
    order, visiting, modules = [], set(), {}

    def visit(path):
        if path in modules:
            return
        if path in visiting:
            raise SystemExit(f"{path}: modules import each other in a circle")
        visiting.add(path)
        imports, exports, body = read_module(path)
        for _, target in imports:
            visit(path.parent / target)
        modules[path] = (imports, exports, body)
        order.append(path)

    visit(entry)
    return [(path, *modules[path]) for path in order]


def variable(path):
    return "module_" + re.sub(r"\W", "_", path.stem)


def bundle(entry):
    parts = ['"use strict";', "(() => {"]
    for path, imports, exports, body in ordered(entry):
        parts.append(f"// {path.name}")
        parts.append(f"const {variable(path)} = (() => {{")
        for names, target in imports:
            parts.append(f"const {{{names.strip()}}} = {variable(path.parent / target)};")
        parts.append(body.rstrip())
        parts.append(f"return {{ {', '.join(exports)} }};")
        parts.append("})();")
    parts.append("})();")
    return "\n".join(parts) + "\n"


def main():
    entry, out = (pathlib.Path(arg) for arg in sys.argv[1:3])
    text = bundle(entry.resolve())
    if "</script" in text.lower():
        raise SystemExit(f"{entry}: the page's script may not hold the text </script")
    out.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
