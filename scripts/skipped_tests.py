"""Lists every test that skipped in a CTest run, as its JUnit file records
it: tests CTest marked skipped or not run, and every Qt Test function (row)
that skipped inside a test that passed (QSKIP ends with status 0).

    python3 scripts/skipped_tests.py RESULTS.xml [--run NAME] [--allowed FILE] [--fail]

With --fail, exits 1 when a skip is not allowed. FILE allows skips, one a
line: the run (plain, sanitised or any), a pattern (fnmatch) for
"TEST" or "TEST: Class::function(row)", " -- " and the reason, which must
be given. Lines starting with # are comments.
"""
import argparse
import fnmatch
import re
import sys
import xml.etree.ElementTree as ElementTree

QT_SKIP = re.compile(r'^SKIP\s+: (\S+::[^\s(]+(?:\(.*?\))?) (.*)$')


def skips(results):
    found = []
    for case in ElementTree.parse(results).getroot().iter('testcase'):
        name = case.get('name')
        status = case.get('status')
        output = case.findtext('system-out') or ''
        if status in ('notrun', 'disabled') or case.find('skipped') is not None:
            reason = case.find('skipped')
            message = reason.get('message') if reason is not None else status
            last = [line for line in output.splitlines() if line.strip()][-1:]
            found.append((name, f'{message}: {last[0]}' if last else message))
            continue
        for line in output.splitlines():
            match = QT_SKIP.match(line.strip())
            if match:
                found.append((f'{name}: {match.group(1)}', match.group(2)))
    return found


def allowances(path, run):
    allowed = []
    with open(path, encoding='utf-8') as lines:
        for number, line in enumerate(lines, 1):
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            head, separator, reason = line.partition(' -- ')
            fields = head.split(None, 1)
            if not separator or not reason.strip() or len(fields) != 2:
                sys.exit(f'{path}:{number}: "RUN PATTERN -- REASON" expected')
            if fields[0] in (run, 'any'):
                allowed.append(fields[1])
    return allowed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('results')
    parser.add_argument('--run', default='plain')
    parser.add_argument('--allowed')
    parser.add_argument('--fail', action='store_true')
    arguments = parser.parse_args()
    allowed = allowances(arguments.allowed, arguments.run) if arguments.allowed else []
    refused = 0
    found = skips(arguments.results)
    for name, reason in found:
        permitted = any(fnmatch.fnmatchcase(name, pattern) for pattern in allowed)
        refused += not permitted
        print(f'Skipped{" (allowed)" if permitted else ""}: {name}: {reason}')
    print(f'{len(found)} skipped, {refused} of them not allowed')
    if arguments.fail and refused:
        print('Tests skipped that this run must run: install what they need '
              '(bash dev.sh test does) or allow them in .ci/allowed_skips with a reason.')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
