#!/usr/bin/env bash
# Soak of the shared result file on real network mounts (not part of CI; run as root).
#
# For each share client it starts a server bound to 127.0.0.1 only, on a free port, with its own
# configuration in a temporary folder (an sshd for sshfs, a Samba smbd for the FUSE client
# smbnetfs), mounts the server's folder twice (two workstations, each its own client process
# with its own cache), and for --seconds runs on each workstation --writers writers (they store
# games back to back: the mode-table row, then the green-list row) and one lister (counts and a
# list in a loop). A worker that ends by itself is noted (EXIT) and started again.
# The two workstations run as two computers: each one's workers run in a process namespace of its
# own (unshare --pid --mount-proc, the workers started in it with nsenter), so the lock on the
# share judges the other workstation's entries as another computer's: an entry of this computer
# whose process is gone is broken at once, another computer's only after the stale limit (13 s).
# With --latency MS each workstation's mount reaches the server through a relay of its own
# (share_soak_relay) that delays each direction by MS/2: a server over a VPN or a busy wireless
# network. A store makes its calls to the share one round trip each (at 300 ms about 15 s per
# store): run such a distance with --writers 1.
# Before the workers start, workstation A makes the file and workstation B times, in a fresh
# process each, one program start and one finished game's store ("start N s, store M s").
# Every --kill-every seconds (4-12 at random) a worker is killed with SIGKILL: the first time and
# every other time after it the one that holds the lock on the share (a writer, or a lister), if
# one does (a short run on a slow share has few kills), else a writer at random. A worker killed
# while it holds the lock takes its workstation with it (its writers and its lister, as a computer
# that goes off), so that only the other workstation can break its entry, after the stale limit.
# A killed worker is started again once the other workstation has stored a game's row after the
# kill, or after 30 s; the next kill comes a while after that, and none in the last 30 s of the run
# (a dead holder's entry could not be seen broken before the end). With --freeze there are no kills;
# instead, three times per client, a writer that holds the lock while its commit writes the
# server's file is stopped (SIGSTOP) for 40 s and then let go on (SIGCONT); the run lasts until
# the third has settled. Run it in the foreground or with setsid: when the shell that started it
# in the background ends, the system hangs up on a stopped writer (SIGHUP to a process group
# left without its parent, with a stopped member).
# At the end share_soak_report prints how the run was set up (the two computers, the round trip,
# the timed start and store), what the writers were told against what the file on the server
# holds, each goal with its figure and PASS or FAIL, and the machine's load at the start and the
# end; the exit code is 0 only when every goal of every client is met. The goals:
#   always:          no game reported not stored, no row told stored missing or stored twice,
#                    nothing stored after a reported failure, integrity_check ok, the companion
#                    tables equal a recount of the rows, the key columns equal the names' keys,
#                    no worker ended by itself, no call of the result database waits past its
#                    budget (each worker logs each call's time and budget; allowed on top: 2 s
#                    and 60 round trips, the calls a store still makes after a turn it got at
#                    the last moment, 180 for a start);
#   with --no-kills: no program start and no list read fails; and below a 100 ms round trip (the
#                    fairness goals, printed as left out above it): no finished game waits more
#                    than 15 s, the slowest writer stores at least half the mean rate of games;
#   with kills:      a holder that died on the other computer costs the others at most 25 s: the
#                    other workstation breaks its entry within 25 s of the kill;
#   with --freeze:   the frozen writer's game stored once or reported not stored, nothing the
#                    others were told stored lost.
# Everything it started, mounted or made is stopped, unmounted and removed on exit (Ctrl-C too).
#
#   scripts/share-soak.sh [--seconds N] [--client sshfs|smb|both] [--build DIR] [--writers N]
#                         [--kill-every MIN-MAX] [--no-kills | --freeze] [--latency MS] [--logs DIR]
#
# --logs DIR keeps each client's worker logs and the server's file (DIR/<client>/), and the logs of
# the server, the relays and the client mounts (DIR/<client>/mounts/), for a closer look.
# Examples: --latency 50 --writers 2 --no-kills; --latency 300 --writers 1 (with kills).
#
# Missing Debian packages (openssh-server, sshfs, samba, smbnetfs, fuse3) are installed with
# apt-get; no service of theirs is started and no system configuration is changed.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=60
clients=(sshfs smb)
build="$root/build"
writers=3
kill_min=4
kill_max=12
kills=1
freeze=0
freeze_trials=3
freeze_seconds=40  # how long a frozen writer stays stopped
freeze_look=30     # how long a trial looks for a writer in its commit
freeze_settle=20   # the time after a freeze before the next one, or the stop
keep_logs=""
latency=0       # ms round trip between each workstation and the server (0: no relay)
stop_grace=120  # how long writers get to finish their append once told to stop
restart_wait=30 # how long a killed worker stays down at most

usage() { sed -n '2,/^set -uo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit "${1:-0}"; }
while [ $# -gt 0 ]; do
    case "$1" in
        --seconds) seconds="${2:?}"; shift 2 ;;
        --client)
            case "${2:-}" in
                sshfs) clients=(sshfs) ;; smb) clients=(smb) ;; both) clients=(sshfs smb) ;;
                *) echo "--client: sshfs, smb or both" >&2; exit 2 ;;
            esac
            shift 2 ;;
        --build) build="$(cd "${2:?}" 2>/dev/null && pwd)" || { echo "--build: no folder $2" >&2; exit 2; }; shift 2 ;;
        --writers) writers="${2:?}"; shift 2 ;;
        --kill-every) kill_min="${2%-*}"; kill_max="${2#*-}"; shift 2 ;;
        --no-kills) kills=0; shift ;;
        --freeze) freeze=1; kills=0; shift ;;
        --latency) latency="${2:?}"; shift 2 ;;
        --logs) keep_logs="${2:?}"; mkdir -p "$keep_logs" || exit 2; shift 2 ;;
        -h|--help) usage 0 ;;
        *) echo "unknown option $1" >&2; usage 2 ;;
    esac
done
[[ "$seconds" =~ ^[1-9][0-9]*$ && "$writers" =~ ^[1-9][0-9]*$ && "$kill_min" =~ ^[0-9]+$ && "$kill_max" =~ ^[0-9]+$ && "$latency" =~ ^[0-9]+$ ]] \
    || { echo "--seconds and --writers take whole numbers from 1, --kill-every MIN-MAX whole seconds, --latency whole ms" >&2; exit 2; }
[ "$kill_max" -ge "$kill_min" ] || kill_max=$kill_min
[ "$(id -u)" -eq 0 ] || { echo "share-soak: must run as root (FUSE mounts, sshd, smbd)" >&2; exit 2; }

say() { printf '[%s] %s\n' "$(date +%H:%M:%S)" "$*"; }
now_ms() { date +%s%3N; }

# --- Packages -----------------------------------------------------------------------------
install_missing() {
    local -A need=([/usr/sbin/sshd]=openssh-server [ssh-keygen]=openssh-client [sshfs]=sshfs
                   [smbd]=samba [smbpasswd]=samba [smbnetfs]=smbnetfs [fusermount3]=fuse3)
    local missing=() tool
    for tool in "${!need[@]}"; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("${need[$tool]}")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)
    say "installing ${missing[*]}"
    # Installing a server package must not start its system service (it would listen on every
    # address): a policy that refuses service starts, only while apt runs and only if none is set.
    local policy=/usr/sbin/policy-rc.d made_policy=0
    if [ ! -e "$policy" ]; then
        printf '#!/bin/sh\nexit 101\n' >"$policy" && chmod 755 "$policy" && made_policy=1
    fi
    local rc=0
    DEBIAN_FRONTEND=noninteractive timeout 900 apt-get install -y --no-install-recommends "${missing[@]}" \
        || { timeout 300 apt-get update && DEBIAN_FRONTEND=noninteractive timeout 900 apt-get install -y --no-install-recommends "${missing[@]}"; } \
        || rc=1
    [ "$made_policy" -eq 1 ] && rm -f "$policy"
    return $rc
}
install_missing || { echo "share-soak: could not install the packages" >&2; exit 1; }
[ -c /dev/fuse ] || { echo "share-soak: /dev/fuse is missing: no FUSE mounts here" >&2; exit 1; }

worker="$build/share_soak_worker"
report="$build/share_soak_report"
freezer="$build/share_soak_freeze"
relay="$build/share_soak_relay"
if [ ! -x "$worker" ] || [ ! -x "$report" ] || [ ! -x "$freezer" ] || [ ! -x "$relay" ]; then
    say "building share_soak_worker, share_soak_report, share_soak_freeze and share_soak_relay in $build"
    BUILD_DIR="$build" BUILD_JOBS="${BUILD_JOBS:-3}" "$root/scripts/build.sh" share_soak_worker share_soak_report share_soak_freeze share_soak_relay >/dev/null \
        || { echo "share-soak: build failed" >&2; exit 1; }
fi

# --- What this run started, mounted and made: undone on every exit ------------------------
tmp="$(mktemp -d /tmp/share-soak.XXXXXX)"
chmod 755 "$tmp"
started=()        # pids of servers and clients (process-group leaders are stopped with their group)
groups=()         # pids whose process group is ours to stop
mounts=()
made_run_sshd=0
worker_pids=()    # the workers (this computer's pids) and the nsenter each runs under
declare -A computer_init computer_launcher computer_space  # per workstation (A, B): its process namespace
freezer_pid=""    # a freeze under way: told to end, it lets its writer go on

unmount() {
    local m="$1"
    mountpoint -q "$m" 2>/dev/null || return 0
    timeout 15 fusermount3 -u "$m" 2>/dev/null || timeout 15 umount "$m" 2>/dev/null || timeout 15 umount -l "$m" 2>/dev/null
}
stop_pid() {  # TERM, then KILL after a few seconds
    local pid="$1"
    kill -TERM "$pid" 2>/dev/null || return 0
    for _ in $(seq 1 30); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
}
cleanup() {
    local rc=$? pid m child
    trap - EXIT INT TERM
    [ -n "$freezer_pid" ] && { kill -TERM "$freezer_pid" && wait "$freezer_pid"; } 2>/dev/null
    for pid in "${worker_pids[@]}"; do kill -KILL "$pid" 2>/dev/null; kill -CONT "$pid" 2>/dev/null; done
    stop_computers
    for pid in "${worker_pids[@]}"; do wait "$pid" 2>/dev/null; done
    for m in "${mounts[@]}"; do unmount "$m"; done
    for pid in "${started[@]}"; do
        for child in $(pgrep -P "$pid" 2>/dev/null); do stop_pid "$child"; done
        stop_pid "$pid"
    done
    for pid in "${groups[@]}"; do kill -TERM -- "-$pid" 2>/dev/null; done
    sleep 0.5
    for pid in "${groups[@]}"; do kill -KILL -- "-$pid" 2>/dev/null; done
    [ "$made_run_sshd" -eq 1 ] && rmdir /run/sshd 2>/dev/null
    local still=0
    for m in "${mounts[@]}"; do mountpoint -q "$m" 2>/dev/null && still=1; done
    if [ "$still" -eq 0 ]; then rm -rf --one-file-system "$tmp"
    else echo "share-soak: a mount would not go away; left $tmp" >&2; fi
    exit "$rc"
}
trap cleanup EXIT
trap 'echo; say "interrupted"; exit 130' INT TERM

free_port() {
    local p
    for _ in $(seq 1 100); do
        p=$((20000 + RANDOM % 40000))
        (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null || { echo "$p"; return 0; }
    done
    return 1
}
wait_port() {  # port seconds
    for _ in $(seq 1 $(($2 * 10))); do
        (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
wait_mount() {  # mount point, process, seconds
    for _ in $(seq 1 $(($3 * 10))); do
        mountpoint -q "$1" && return 0
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# --- Two computers: a process namespace per workstation -----------------------------------
# Its first process (a sleep) holds it; the namespace's /proc is its own, so the program there
# sees its own number and start time as the lock entry names them. Made after the mounts: the
# namespace's mounts are a copy of this computer's at that moment.
start_computer() {  # A|B
    unshare --pid --fork --mount-proc --kill-child sleep infinity 2>>"$cdir/computers.log" &
    local launcher=$! pid="" _
    started+=("$launcher")
    for _ in $(seq 1 100); do
        pid="$(pgrep -P "$launcher")" && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = sleep ] \
            && [ "$(readlink "/proc/$pid/ns/pid")" != "$(readlink /proc/self/ns/pid)" ] && break
        pid=""
        sleep 0.05
    done
    [ -n "$pid" ] || { say "no process namespace for workstation $1"; return 1; }
    computer_init[$1]=$pid
    computer_launcher[$1]=$launcher
    computer_space[$1]="$(readlink "/proc/$pid/ns/pid")"
}
# Every process in a namespace ends with its first one.
stop_computers() {
    local w
    for w in "${!computer_init[@]}"; do kill -KILL "${computer_init[$w]}" 2>/dev/null; done
    for w in "${!computer_launcher[@]}"; do wait "${computer_launcher[$w]}" 2>/dev/null; done
    computer_init=(); computer_launcher=()
}
in_computer() {  # A|B command...: run there, in the client's work folder
    local w="$1"
    shift
    nsenter -t "${computer_init[$w]}" --pid --mount --wd="$work" -- "$@"
}

# --- The distance: each workstation reaches the server through a relay of its own ----------
declare -A port_of
connect_ports() {  # server port -> port_of[A], port_of[B]: the port each workstation's client uses
    local w
    for w in A B; do
        port_of[$w]=$1
        [ "$latency" -gt 0 ] || continue
        port_of[$w]="$(free_port)" || return 1
        "$relay" "${port_of[$w]}" "$1" "$(awk -v l="$latency" 'BEGIN { print l / 2 }')" 2>"$cdir/relay$w.log" &
        started+=($!)
        wait_port "${port_of[$w]}" 10 || { say "the relay of workstation $w did not come up:"; cat "$cdir/relay$w.log"; return 1; }
    done
}

# --- sshfs: an sshd for a throwaway key, root's login only with it ------------------------
start_sshd() {  # dir folder -> sets ssh_port, ssh_key
    local dir="$1"
    mkdir -p "$dir"
    ssh-keygen -q -t ed25519 -N '' -f "$dir/host_key" || return 1
    ssh-keygen -q -t ed25519 -N '' -f "$dir/client_key" || return 1
    cp "$dir/client_key.pub" "$dir/authorized_keys"
    ssh_port="$(free_port)" || return 1
    ssh_key="$dir/client_key"
    cat >"$dir/sshd_config" <<EOF
Port $ssh_port
ListenAddress 127.0.0.1
HostKey $dir/host_key
PidFile $dir/sshd.pid
AuthorizedKeysFile $dir/authorized_keys
PermitRootLogin prohibit-password
PasswordAuthentication no
KbdInteractiveAuthentication no
UsePAM no
StrictModes no
AllowTcpForwarding no
X11Forwarding no
Subsystem sftp internal-sftp
EOF
    if [ ! -d /run/sshd ]; then mkdir -p /run/sshd && chmod 755 /run/sshd && made_run_sshd=1; fi
    /usr/sbin/sshd -t -f "$dir/sshd_config" || return 1
    /usr/sbin/sshd -D -e -f "$dir/sshd_config" >"$dir/sshd.log" 2>&1 &
    started+=($!)
    wait_port "$ssh_port" 10 || { say "sshd did not come up:"; cat "$dir/sshd.log"; return 1; }
}
mount_sshfs() {  # folder mount log port
    mkdir -p "$2"
    sshfs -f -o "port=$4,IdentityFile=$ssh_key,StrictHostKeyChecking=no,UserKnownHostsFile=/dev/null" \
        -o "BatchMode=yes,LogLevel=ERROR,ServerAliveInterval=5,ServerAliveCountMax=3" \
        "root@127.0.0.1:$1" "$2" >"$3" 2>&1 &
    local pid=$!
    started+=("$pid")
    mounts+=("$2")
    wait_mount "$2" "$pid" 20 || { say "sshfs mount of $2 failed:"; cat "$3"; return 1; }
}

# --- SMB: an smbd with a user of its own, the FUSE client smbnetfs ------------------------
start_smbd() {  # dir folder -> sets smb_port, smb_password
    local dir="$1" shared="$2"
    mkdir -p "$dir"/{run,lock,state,cache,private,ncalrpc,log}
    smb_port="$(free_port)" || return 1
    smb_password="soak-$RANDOM$RANDOM"
    cat >"$dir/smb.conf" <<EOF
[global]
    server role = standalone server
    workgroup = SOAK
    netbios name = SOAKSERVER
    interfaces = 127.0.0.1
    bind interfaces only = yes
    smb ports = $smb_port
    disable netbios = yes
    pid directory = $dir/run
    lock directory = $dir/lock
    state directory = $dir/state
    cache directory = $dir/cache
    private dir = $dir/private
    ncalrpc dir = $dir/ncalrpc
    log file = $dir/log/smbd.%m
    passdb backend = tdbsam:$dir/private/passdb.tdb
    map to guest = never
    load printers = no
    printcap name = /dev/null
    disable spoolss = yes
[soak]
    path = $shared
    read only = no
EOF
    printf '%s\n%s\n' "$smb_password" "$smb_password" | smbpasswd -c "$dir/smb.conf" -s -a root >/dev/null || return 1
    smbd --foreground --configfile="$dir/smb.conf" --debug-stdout -d 1 >"$dir/smbd.log" 2>&1 &
    local pid=$!
    started+=("$pid")
    # smbd leads a session of its own when it can: its per-client children then go with it.
    sleep 0.2
    [ "$(ps -o pgid= -p "$pid" | tr -d ' ')" = "$pid" ] && groups+=("$pid")
    wait_port "$smb_port" 15 || { say "smbd did not come up:"; cat "$dir/smbd.log"; return 1; }
}
mount_smbnetfs() {  # home mount log port -> the share's folder is <mount>/127.0.0.1:<port>/soak
    local home="$1"
    mkdir -p "$home/.smb" "$2"
    # Each client its own home: its own configuration and its own client processes and caches.
    # (The client takes the server's port from the path, not from "smb ports".)
    cat >"$home/.smb/smb.conf" <<EOF
[global]
    workgroup = SOAK
    client min protocol = SMB2
EOF
    cat >"$home/.smb/smbnetfs.conf" <<EOF
smb_query_browsers "false"
use_libsecret "false"
auth "root" "$smb_password"
EOF
    chmod 600 "$home/.smb/smbnetfs.conf"
    HOME="$home" smbnetfs -f "$2" >"$3" 2>&1 &
    local pid=$!
    started+=("$pid")
    mounts+=("$2")
    wait_mount "$2" "$pid" 20 || { say "smbnetfs mount of $2 failed:"; cat "$3"; return 1; }
    for _ in $(seq 1 20); do timeout 10 ls "$2/127.0.0.1:$4/soak" >/dev/null 2>&1 && return 0; sleep 0.5; done
    say "smbnetfs at $2 does not show the share:"; cat "$3"; return 1
}

# --- One client's run ---------------------------------------------------------------------
# Worker slots: A1..An and B1..Bn write, AL and BL list; each life of a slot is "<slot>-<life>".
# The first letter is the workstation. slot_pid: the nsenter the worker runs under (its exit
# status is the worker's), only while the slot runs; slot_host: the worker's pid here;
# slot_nspid: its pid in its workstation's namespace, as the lock entry names it; slot_down: when
# a killed worker went down, until it is started again.
declare -A slot_pid slot_host slot_nspid slot_life slot_folder slot_down
writer_slots=()
start_worker() {  # slot life
    local slot="$1" life="$2" name="$1-$2" mode=write launcher pid="" _
    [[ "$slot" == ?L ]] && mode=list
    nsenter -t "${computer_init[${slot:0:1}]}" --pid --mount --wd="$work" -- \
        "$worker" "$mode" "${slot_folder[$slot]}" "$name" "$stop" >"$logs/$name.log" 2>"$logs/$name.err" &
    launcher=$!
    for _ in $(seq 1 200); do
        pid="$(pgrep -P "$launcher")" && break
        kill -0 "$launcher" 2>/dev/null || break
        sleep 0.01
    done
    slot_pid[$slot]=$launcher
    slot_host[$slot]=$pid
    slot_nspid[$slot]="$(awk '/^NSpid:/ { print $NF }' "/proc/$pid/status" 2>/dev/null)"
    slot_life[$slot]=$life
    worker_pids+=("$launcher" $pid)
}
# nsenter stops when its worker is stopped and stays so: it goes on with the worker.
continue_slot() { kill -CONT "${slot_host[$1]}" "${slot_pid[$1]}" 2>/dev/null; }
note() { echo "$*" >>"$logs/kills.log"; }  # the script's lines for the report
# The process the lock entry on the server names now, as "<namespace> <pid>" (a file, or the owner
# file in a folder where the client's exclusive create does not hold).
entry_process() {
    local entry="$server_dir/alle.mdb-sperre"
    [ -d "$entry" ] && entry="$entry/besitzer"
    awk '/^Prozess: / { pid = $2 } /^Kennzeichen: / { space = $NF } END { if (pid != "") print space, pid }' "$entry" 2>/dev/null
}
named() { echo "${computer_space[${1:0:1}]} ${slot_nspid[$1]}"; }  # how an entry names the worker of a slot
# The slot whose worker holds the lock now, if any.
holder_slot() {
    local s e
    e="$(entry_process)"
    [ -n "$e" ] || return 1
    for s in "${!slot_pid[@]}"; do [ "$(named "$s")" = "$e" ] && { echo "$s"; return 0; }; done
    return 1
}
# The running worker (its life's name) an entry's process is.
worker_named() {
    local s
    for s in "${!slot_pid[@]}"; do [ "$(named "$s")" = "$1" ] && { echo "$s-${slot_life[$s]}"; return 0; }; done
    return 1
}
# A worker that ended by itself is a failure of the run: noted with its status, and started again.
restart_ended() {
    local s status
    for s in "${!slot_pid[@]}"; do
        kill -0 "${slot_pid[$s]}" 2>/dev/null && continue
        wait "${slot_pid[$s]}" 2>/dev/null
        status=$?
        note "EXIT $s-${slot_life[$s]} $(now_ms) $status"
        say "$kind: worker $s-${slot_life[$s]} ended by itself (status $status)"
        exited=$((exited + 1))
        start_worker "$s" $((slot_life[$s] + 1))
    done
}
# Stops the workers of these slots, and waits (at most 3 s) until each shows as stopped: one in
# the middle of a call to the share stops when the call returns.
pause_slots() {
    local s all _
    for s in "$@"; do kill -STOP "${slot_host[$s]}" 2>/dev/null; done
    for _ in $(seq 1 150); do
        all=1
        for s in "$@"; do
            [ -n "${slot_host[$s]}" ] && [ -e "/proc/${slot_host[$s]}" ] || continue
            [[ "$(ps -o stat= -p "${slot_host[$s]}" 2>/dev/null)" == [TZ]* ]] || all=0
        done
        [ "$all" -eq 1 ] && return 0
        sleep 0.02
    done
}
kill_step() {
    # No kill in the run's last restart_wait seconds: the other workstation needs the stale limit
    # and a look to break a dead holder's entry, and the run would end before it could.
    [ ${#slot_down[@]} -eq 0 ] && [ "$(now_ms)" -ge "$next_kill" ] && [ "$(now_ms)" -lt $((end - restart_wait * 1000)) ] || return 0
    local s="${writer_slots[RANDOM % ${#writer_slots[@]}]}" until
    if [ $((killed % 2)) -eq 0 ]; then  # the lock's holder: looked for up to 3 s (it changes hands often)
        until=$(($(now_ms) + 3000))
        until s="$(holder_slot)" || [ "$(now_ms)" -ge "$until" ]; do sleep 0.02; done
        [ -n "$s" ] || s="${writer_slots[RANDOM % ${#writer_slots[@]}]}"
    fi
    # Its workstation holds still while the entry is read: none of them can break the entry of
    # the one killed (its own computer's, gone: broken at once) before they go with it.
    local computer="${s:0:1}" members=() victims=("$s") m held=0 at
    for m in "${!slot_pid[@]}"; do [ "${m:0:1}" = "$computer" ] && members+=("$m"); done
    pause_slots "${members[@]}"
    [ "$(entry_process)" = "$(named "$s")" ] && { held=1; victims=("${members[@]}"); }
    for m in "${victims[@]}"; do kill -KILL "${slot_host[$m]}" 2>/dev/null; done
    at=$(now_ms)
    for m in "${members[@]}"; do continue_slot "$m"; done
    for m in "${victims[@]}"; do
        wait "${slot_pid[$m]}" 2>/dev/null
        if [ "$m" = "$s" ]; then note "KILL $m-${slot_life[$m]} $at $held"
        else note "KILL $m-${slot_life[$m]} $at 0 $s-${slot_life[$s]}"; fi
        slot_down[$m]=$at
        unset "slot_pid[$m]"
    done
    killed=$((killed + 1)); held_kills=$((held_kills + held))
    if [ "$held" -eq 1 ]; then
        watch_name="$s-${slot_life[$s]}"; watch_who="$(named "$s")"; watch_at=$at; watch_gone=""
        say "$kind: $watch_name killed holding the lock, and with it workstation $computer (${#victims[@]} workers)"
    fi
}
# When a killed holder's entry leaves the server (it no longer names that process), and whose
# entry is there next (looked for up to 3 s): a BROKEN line.
watch_step() {
    [ -n "$watch_name" ] || return 0
    local owner next now
    now=$(now_ms)
    owner="$(entry_process)"
    if [ -z "$watch_gone" ]; then
        [ "$owner" = "$watch_who" ] && return 0
        watch_gone=$now
    fi
    next="$(worker_named "$owner")"
    [ -n "$next" ] || [ $((now - watch_gone)) -ge 3000 ] || return 0
    note "BROKEN $watch_name $watch_gone ${next:--}"
    say "$kind: the entry of $watch_name gone after $(awk -v ms=$((watch_gone - watch_at)) 'BEGIN { printf "%.1f", ms / 1000 }') s; next holder ${next:-none seen}"
    watch_name=""
}
# Whether a writer of the other workstation than `computer` finished an append as stored after `ms`.
stored_on_other() {  # computer ms
    local other=A
    [ "$1" = A ] && other=B
    cat "$logs/$other"[0-9]*.log 2>/dev/null | awk -v t="$2" '$1 == "OK" && $6 + 0 > t { found = 1; exit } END { exit !found }'
}
# A killed worker starts again once the other workstation has stored, or after restart_wait s;
# the next kill comes a while after the last of them is back.
restart_step() {
    [ ${#slot_down[@]} -gt 0 ] || return 0
    local s why now
    now=$(now_ms)
    for s in "${!slot_down[@]}"; do
        if stored_on_other "${s:0:1}" "${slot_down[$s]}"; then why=stored
        elif [ $((now - slot_down[$s])) -ge $((restart_wait * 1000)) ]; then why=waited
        else continue; fi
        unset "slot_down[$s]"
        start_worker "$s" $((slot_life[$s] + 1))
        note "RESTART $s-${slot_life[$s]} $(now_ms) $why"
    done
    if [ ${#slot_down[@]} -eq 0 ]; then next_kill=$(($(now_ms) + (kill_min + RANDOM % (kill_max - kill_min + 1)) * 1000)); fi
}
# One freeze at a time: share_soak_freeze looks for a writer in its commit, stops it and lets it
# go on; the next one starts freeze_settle seconds after it.
freeze_step() {
    local s
    if [ -n "$freezer_pid" ]; then
        kill -0 "$freezer_pid" 2>/dev/null && return 0
        if wait "$freezer_pid"; then say "$kind: $(grep '^FREEZE ' "$logs/kills.log" | tail -1)"
        else note "FREEZE-MISSED $(now_ms)"; say "$kind: freeze $freezes missed: $(tail -1 "$logs/freeze.err")"; fi
        freezer_pid=""
        for s in "${!slot_pid[@]}"; do continue_slot "$s"; done
        next_freeze=$(($(now_ms) + freeze_settle * 1000))
        return 0
    fi
    [ "$freezes" -lt "$freeze_trials" ] && [ "$(now_ms)" -ge "$next_freeze" ] || return 0
    local targets=()
    for s in "${writer_slots[@]}"; do targets+=("$s-${slot_life[$s]}=${slot_host[$s]}"); done
    "$freezer" "$server_dir" "$freeze_look" "$freeze_seconds" "${targets[@]}" >>"$logs/kills.log" 2>>"$logs/freeze.err" &
    freezer_pid=$!
    freezes=$((freezes + 1))
    say "$kind: freeze $freezes of $freeze_trials: a writer in its commit stopped for $freeze_seconds s"
}
# The run goes on for --seconds, and with --freeze until the last freeze has settled.
run_going() {
    [ "$(now_ms)" -lt "$end" ] && return 0
    [ "$freeze" -eq 1 ] && { [ -n "$freezer_pid" ] || [ "$freezes" -lt "$freeze_trials" ] || [ "$(now_ms)" -lt "$next_freeze" ]; }
}

run_client() {
    kind="$1"
    cdir="$tmp/$1"
    server_dir="$cdir/export"; logs="$cdir/logs"; work="$cdir/work"; stop="$cdir/stop"
    mkdir -p "$server_dir" "$logs" "$work"
    local a b
    say "=== $kind: starting the server, two client mounts$([ "$latency" -gt 0 ] && echo " (each through a relay: $latency ms round trip)") and two computers"
    if [ "$kind" = sshfs ]; then
        start_sshd "$cdir/server" || return 1
        connect_ports "$ssh_port" || return 1
        mount_sshfs "$server_dir" "$cdir/wsA" "$cdir/wsA.log" "${port_of[A]}" || return 1
        mount_sshfs "$server_dir" "$cdir/wsB" "$cdir/wsB.log" "${port_of[B]}" || return 1
        a="$cdir/wsA"; b="$cdir/wsB"
    else
        start_smbd "$cdir/server" "$server_dir" || return 1
        connect_ports "$smb_port" || return 1
        mount_smbnetfs "$cdir/homeA" "$cdir/wsA" "$cdir/wsA.log" "${port_of[A]}" || return 1
        mount_smbnetfs "$cdir/homeB" "$cdir/wsB" "$cdir/wsB.log" "${port_of[B]}" || return 1
        a="$cdir/wsA/127.0.0.1:${port_of[A]}/soak"; b="$cdir/wsB/127.0.0.1:${port_of[B]}/soak"
    fi
    say "$kind: mounts ($(findmnt -n -o FSTYPE "$cdir/wsA"), $(findmnt -n -o FSTYPE "$cdir/wsB")) at $a and $b"
    start_computer A && start_computer B || return 1
    say "$kind: workstation A is the process namespace ${computer_space[A]}, B ${computer_space[B]}"
    # The teacher confirms the folder on workstation A: the file is made there.
    if ! in_computer A timeout 900 "$worker" create "$a" >"$logs/create.out"; then say "$kind: the result file could not be made on the share"; return 1; fi
    timeout 20 ls -l "$b/alle.mdb" >/dev/null || { say "$kind: workstation B does not see the new file"; return 1; }
    # Workstation B meets the new file: a program start and a store, each timed.
    in_computer B timeout 900 "$worker" time "$b" >"$logs/time.log" 2>"$logs/time.err"
    say "$kind: on workstation B, before the workers: $(awk '$1 == "TIME" { printf "%s%s %.2f s%s", sep, $2, ($4 - $3) / 1000, $5 == "OK" ? "" : " (failed)"; sep = ", " }' "$logs/time.log")"

    local s w start
    slot_pid=(); slot_host=(); slot_nspid=(); slot_life=(); slot_folder=(); slot_down=(); writer_slots=()
    for w in $(seq 1 "$writers"); do slot_folder[A$w]="$a"; slot_folder[B$w]="$b"; writer_slots+=("A$w" "B$w"); done
    slot_folder[AL]="$a"; slot_folder[BL]="$b"
    : >"$logs/kills.log"
    note "LOAD start $(cat /proc/loadavg)"
    note "COMPUTERS A=${computer_space[A]} B=${computer_space[B]}"
    note "LATENCY $latency"
    start=$(now_ms)
    for s in "${!slot_folder[@]}"; do start_worker "$s" 0; done
    local what="a worker killed every $kill_min-$kill_max s (the first time and every other time the lock's holder, with its workstation)"
    [ "$kills" -eq 0 ] && what="no kills"
    [ "$freeze" -eq 1 ] && what="$freeze_trials freezes of $freeze_seconds s, then until they settled"
    say "$kind: $((2 * writers)) writers and 2 listers for $seconds s, $what; load $(cut -d' ' -f1-3 /proc/loadavg)"

    end=$((start + seconds * 1000))
    next_kill=$((start + (kill_min + RANDOM % (kill_max - kill_min + 1)) * 1000))
    next_freeze=$((start + 5000)); freezes=0; freezer_pid=""
    killed=0; held_kills=0; exited=0; watch_name=""
    while run_going; do
        sleep 0.2
        restart_ended
        if [ "$kills" -eq 1 ]; then watch_step; restart_step; kill_step; fi
        [ "$freeze" -eq 1 ] && freeze_step
    done

    say "$kind: stopping (writers finish their append; at most $stop_grace s)"
    touch "$stop"
    local deadline=$(($(now_ms) + stop_grace * 1000)) left=1 pid
    while [ "$left" -eq 1 ] && [ "$(now_ms)" -lt "$deadline" ]; do
        left=0
        for pid in "${slot_pid[@]}"; do kill -0 "$pid" 2>/dev/null && left=1; done
        [ "$kills" -eq 1 ] && watch_step
        sleep 0.2
    done
    local hung=0
    for s in "${!slot_pid[@]}"; do
        pid="${slot_pid[$s]}"
        if kill -0 "$pid" 2>/dev/null; then
            kill -KILL "${slot_host[$s]}" 2>/dev/null
            continue_slot "$s"
            note "HUNG $s-${slot_life[$s]} $(now_ms)"
            hung=$((hung + 1))
        fi
        wait "$pid" 2>/dev/null
    done
    local elapsed=$((($(now_ms) - start) / 1000))
    note "LOAD end $(cat /proc/loadavg)"
    worker_pids=()
    stop_computers
    say "$kind: $killed kills ($held_kills of the lock's holder, each with its workstation), $freezes frozen, $exited ended by themselves, $hung still running at the stop (killed)"
    cat "$logs"/*.err 2>/dev/null | sort | uniq -c | sort -rn | head -5 | sed 's/^/    stderr: /'

    for m in "$cdir/wsA" "$cdir/wsB"; do unmount "$m"; done
    local report_kind=plain
    [ "$kills" -eq 1 ] && report_kind=kills
    [ "$freeze" -eq 1 ] && report_kind=freeze
    say "=== $kind: figures (the file as the server holds it; ${elapsed} s from start to the last writer's end)"
    "$report" "$server_dir/alle.mdb" "$elapsed" "$logs" "$report_kind"
    local rc=$?
    if [ -n "$keep_logs" ]; then
        rm -rf "${keep_logs:?}/$kind"
        cp -r "$logs" "$keep_logs/$kind"
        cp "$server_dir"/alle.mdb* "$keep_logs/$kind/" 2>/dev/null
        mkdir -p "$keep_logs/$kind/mounts" && cp -r "$cdir"/ws?.log "$cdir"/relay?.log "$cdir"/computers.log "$cdir/server/"*.log "$cdir/server/log" "$keep_logs/$kind/mounts/" 2>/dev/null
    fi
    return $rc
}

say "machine load before: $(cat /proc/loadavg)"
overall=0
for client in "${clients[@]}"; do
    run_client "$client" || overall=1
done
say "machine load after: $(cat /proc/loadavg)"
exit $overall
