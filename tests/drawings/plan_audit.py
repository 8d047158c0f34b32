"""Audits many drawing files in one process with dxf_audit.py.

Usage: plan_audit.py < LIST   (one file path per line)
Prints one JSON object per file and line: {"file", "status", "result", "errors"}, where
status and result are what dxf_audit.py gives for the file alone (result null on failure).
"""
import contextlib
import io
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dxf_audit  # noqa: E402


def main():
    for line in sys.stdin:
        path = line.rstrip("\n")
        if not path:
            continue
        out, err = io.StringIO(), io.StringIO()
        with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
            try:
                status = dxf_audit.main(path)
            except Exception as exc:  # anything unexpected counts against the file
                print(f"audit crashed: {exc}", file=sys.stderr)
                status = 2
        result = json.loads(out.getvalue()) if status == 0 else None
        print(json.dumps({"file": path, "status": status, "result": result, "errors": err.getvalue()},
                         ensure_ascii=False))
        sys.stdout.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
