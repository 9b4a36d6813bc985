#!/usr/bin/env bash
# Starts (or stops) a one-machine Slurm: munge, the controller and one node daemon on this host, with
# their configuration and state in one folder. For trying array jobs by hand; not part of CI.
# Needs root and Debian's slurm-wlm and munge (apt-get install slurm-wlm munge).
#
#   scripts/slurm-local.sh start [STATE_DIR]   # default /tmp/ostrel-slurm; prints the SLURM_CONF to export
#   scripts/slurm-local.sh stop [STATE_DIR]
set -euo pipefail

action=${1:-start}
state=${2:-/tmp/ostrel-slurm}
conf=$state/slurm.conf

stop_daemon() {
    local pidfile=$1
    [[ -f $pidfile ]] || return 0
    kill "$(cat "$pidfile")" 2>/dev/null || true
    rm -f "$pidfile"
}

case $action in
stop)
    stop_daemon "$state/slurmd.pid"
    stop_daemon "$state/slurmctld.pid"
    stop_daemon "$state/munge/munged.pid"
    exit 0
    ;;
start) ;;
*)
    echo "usage: $0 start|stop [STATE_DIR]" >&2
    exit 2
    ;;
esac

mkdir -p "$state"/{spool,ctld,log,munge}
chmod 0755 "$state"
chown munge: "$state/munge"

# munge: the key the package made, else a fresh one; its socket in our folder.
[[ -f /etc/munge/munge.key ]] || { mungekey --create 2>/dev/null || /usr/sbin/create-munge-key; }
socket=$state/munge/munge.socket.2
[[ -f $state/munge/munged.pid ]] && kill -0 "$(cat "$state/munge/munged.pid")" 2>/dev/null ||
    runuser -u munge -- /usr/sbin/munged --socket="$socket" --pid-file="$state/munge/munged.pid" \
    --log-file="$state/munge/munged.log" --seed-file="$state/munge/munged.seed"

host=$(hostname -s)
# The node as slurmd finds it (CPUs, sockets, cores, memory), so the controller never drains it.
node=$(slurmd -C | head -n 1)
cat >"$conf" <<CONF
ClusterName=ostrel-local
SlurmctldHost=$host
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
AuthInfo=socket=$socket
CredType=cred/munge
StateSaveLocation=$state/ctld
SlurmdSpoolDir=$state/spool
SlurmctldPidFile=$state/slurmctld.pid
SlurmdPidFile=$state/slurmd.pid
SlurmctldLogFile=$state/log/slurmctld.log
SlurmdLogFile=$state/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
ReturnToService=2
MpiDefault=none
SwitchType=switch/none
JobAcctGatherType=jobacct_gather/none
$node State=UNKNOWN
PartitionName=local Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF

export SLURM_CONF=$conf
slurmctld -f "$conf"
slurmd -f "$conf"
for _ in $(seq 30); do
    if sinfo -h -o %T 2>/dev/null | grep -qx idle; then
        echo "Slurm runs on $host; use it with: export SLURM_CONF=$conf"
        exit 0
    fi
    sleep 1
done
echo "the node did not become idle; see $state/log/" >&2
exit 1
