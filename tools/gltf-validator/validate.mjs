#!/usr/bin/env node
// Validates .glb / .gltf files with the Khronos glTF validator and prints one JSON line
// per file: its path and the numbers of errors, warnings, infos and hints, with the
// messages of the errors and warnings. Exit status 1 when a file has an error.
import fs from 'node:fs';
import path from 'node:path';
import validator from 'gltf-validator';

let failed = false;
for (const file of process.argv.slice(2)) {
  const bytes = new Uint8Array(fs.readFileSync(file));
  const report = await validator.validateBytes(bytes, {
    uri: path.basename(file),
    maxIssues: 100,
    externalResourceFunction: () => Promise.reject(new Error('no external resources')),
  });
  const issues = report.issues;
  const shown = issues.messages.filter((m) => m.severity <= 1).map((m) => `${m.code} ${m.pointer ?? ''} ${m.message}`);
  console.log(JSON.stringify({
    file,
    errors: issues.numErrors,
    warnings: issues.numWarnings,
    infos: issues.numInfos,
    hints: issues.numHints,
    messages: shown,
    info: report.info ? { drawCallCount: report.info.drawCallCount, totalVertexCount: report.info.totalVertexCount,
      totalTriangleCount: report.info.totalTriangleCount, materialCount: report.info.materialCount } : null,
  }));
  if (issues.numErrors > 0) failed = true;
}
process.exit(failed ? 1 : 0);
