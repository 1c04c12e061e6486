"""Parts of the README as HTML for the page's help, so that the README stays their one source:
a block is the paragraph that starts with a given text, with the table that follows it. The
README's Markdown there is plain: paragraphs, **bold**, `code`, tables."""
import html
import re


def inline(text):
    text = html.escape(text, quote=False)
    text = re.sub(r"\*\*(.+?)\*\*", r"<strong>\1</strong>", text)
    return re.sub(r"`([^`]+)`", r"<code>\1</code>", text)


def cells(line):
    return [cell.strip() for cell in line.strip().strip("|").split("|")]


def table(lines):
    head, _, *rows = lines
    out = ["<table>", "<tr>" + "".join(f"<th>{inline(c)}</th>" for c in cells(head)) + "</tr>"]
    for row in rows:
        out.append("<tr>" + "".join(f"<td>{inline(c)}</td>" for c in cells(row)) + "</tr>")
    out.append("</table>")
    return "\n".join(out)


def block(readme_text, start):
    """The paragraph of the README that starts with `start`, and the table right after it."""
    lines = readme_text.splitlines()
    first = next((i for i, line in enumerate(lines) if line.startswith(start)), None)
    if first is None:
        raise SystemExit(f"README.md has no paragraph starting with {start!r}")
    end = first
    while end < len(lines) and lines[end].strip():
        end += 1
    out = [f"<p>{inline(' '.join(line.strip() for line in lines[first:end]))}</p>"]
    rows_start = end + 1
    rows_end = rows_start
    while rows_end < len(lines) and lines[rows_end].startswith("|"):
        rows_end += 1
    if rows_end > rows_start:
        out.append(table(lines[rows_start:rows_end]))
    return "\n".join(out)
