"""Reads a drawing file with ezdxf, audits it and prints what it holds as JSON.

Usage: dxf_audit.py FILE.dxf
Exit status 1 when the file cannot be read or the audit finds anything to fix (listed on stderr).
"""
import json
import sys

import ezdxf


def main(path):
    try:
        # The files are written in Windows-1250 and name no code page of their own.
        doc = ezdxf.readfile(path, encoding="cp1250", errors="strict")
    except Exception as exc:  # a structure or decoding error: the file is not readable
        print(f"cannot read {path}: {exc}", file=sys.stderr)
        return 1
    auditor = doc.audit()
    # A problem the audit could repair by itself is still a fault of the writer.
    if auditor.has_errors or auditor.has_fixes:
        for error in auditor.errors:
            print(f"audit error: {error.message}", file=sys.stderr)
        for fix in auditor.fixes:
            print(f"audit fix: {fix.message}", file=sys.stderr)
        return 1

    counts = {}
    texts = []
    polylines = []
    for entity in doc.modelspace():
        kind = entity.dxftype()
        layer = entity.dxf.layer
        counts.setdefault(kind, {})
        counts[kind][layer] = counts[kind].get(layer, 0) + 1
        if kind == "TEXT":
            texts.append({"text": entity.dxf.text, "height": entity.dxf.height,
                          "rotation": entity.dxf.rotation, "halign": entity.dxf.halign,
                          "valign": entity.dxf.valign})
        elif kind == "POLYLINE":
            polylines.append({"layer": layer, "closed": entity.is_closed,
                              "vertices": len(entity.vertices),
                              "width": entity.dxf.get("default_start_width", 0.0)})
    json.dump({
        "version": doc.dxfversion,
        "layers": {layer.dxf.name: {"colour": layer.dxf.color, "linetype": layer.dxf.linetype}
                   for layer in doc.layers},
        "counts": counts,
        "texts": texts,
        "polylines": polylines,
    }, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1]))
